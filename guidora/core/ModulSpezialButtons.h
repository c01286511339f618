#pragma once
// The two looks' special-button tables: the 18 picture sets and the built-in buttons.
namespace ModulSpezialButtons {
// Rebuild colSpezialButtonGrafiken; when colSpezialButtons is empty also add the look's
// built-in buttons (classic ten, modern nine).
void SpezialButtonGrafikenSetzen4();
void SpezialButtonGrafikenSetzen5();
}
