// Starts a program under another account as lowrights does, for the account-switch test:
// kontostart <account> <program> <folder>, the password as the first line on stdin.
// Prints the messages shown, then the result code.
#include "platform/core/Prompter.h"
#include "tools/lowrights/ModulLowrights.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    if (int code = 0; ModulLowrights::AbkoppelnAusfuehren(argc, argv, code))
        return code;
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 64;
    auto prompter = std::make_shared<SkriptPrompter>();
    Plattform::PrompterSetzen(prompter);
    QTextStream eingabe(stdin);
    ModulLowrights::Konto k;
    k.Benutzername = QString::fromLocal8Bit(argv[1]);
    k.Passwort = eingabe.readLine();
    k.Programm = QString::fromLocal8Bit(argv[2]);
    const int code = ModulLowrights::AlsBenutzerStarten(k, QString::fromLocal8Bit(argv[3]));
    for (const auto& g : prompter->gezeigt)
        std::printf("%s\n", g.text.toUtf8().constData());
    std::printf("%d\n", code);
    return 0;
}
