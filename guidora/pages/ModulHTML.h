#pragma once
// The one escaping helper for every text from the listings, the servers or the user
// that goes into a generated page, and the sanitiser for fields that are HTML by nature
// (a broadcast's detail page). Both looks use these two and nothing else.
#include <QString>

namespace ModulHTML {

// "&", "<", ">", '"' and "'" as entities: safe as element text and inside quoted attributes.
QString HTMLText(const QString& text);

// The text escaped, with the three formatting tags the listings carry ("<br>", "<b>",
// "</b>", any letter case) kept as tags.
QString HTMLTextMitFormat(const QString& text);

// An HTML fragment reduced to harmless markup: scripts, styles, frames, objects and
// forms are removed with their content; other unknown tags are dropped (their text
// stays); allowed tags keep only plain attributes (no event handlers, no style), links
// only to http, https and mailto addresses, pictures only from http, https or a
// relative path; nothing that the dispatcher would take as a program command survives.
QString HTMLBereinigen(const QString& html);

// A listings text as plain text, for a target that shows no markup (a calendar entry): a
// "<br>" (any case, also "<br/>" and "<br />") becomes a line break (CR LF), any other tag
// is dropped, and the references "&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&nbsp;" and
// "&#…;" become their characters. Any other "<" or "&" stays as it is.
QString Klartext(const QString& text);

// The index after a character reference ("&amp;", "&#39;") that starts at i; -1 when none does.
qsizetype EntitaetEnde(const QString& s, qsizetype i);

}
