#pragma once
namespace ModulProgrammUpdate {
// Hands the program files over to the self-update: asks, makes sure the reminder program
// and the listings update have ended, saves, starts "selfrenew" and ends the program.
void ProgrammUpdateStarten();
}
