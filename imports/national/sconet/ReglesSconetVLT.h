// The plain rules the product's transfer of the students and guardians applies to the export's
// texts before anything reaches the school base: identifiers read as 32-bit decimal numbers, a
// foreign town split into postcode and label, the label under which a town of birth is searched,
// a telephone number reduced to its digits, and the predefined civility a label or a kinship
// code stands for.
#pragma once

#include "core/base/Types.h"

namespace qv {

// ATexte, trimmed, is a decimal number of 1 to 10 digits fitting 32 bits: AValeur receives it.
// False for anything else (empty, a sign, a blank inside, a letter, above 4294967295), AValeur 0.
Boolean EntierSconet32(const String& ATexte, Cardinal& AValeur);

// A foreign town's text, trimmed (T): "75001 PARIS" gives "75001" and "PARIS", "LONDON 12" gives
// "12" and "LONDON"; otherwise an empty postcode and T as label (digits alone included).
void DecouperCommuneEtrangere(const String& ACommune, String& ACodePostal, String& ALibellePostal);

// The label a town of birth is searched under in the department of that code (compared as text):
// up to "095", the label, a blank and the code's second and third characters in parentheses;
// above "970" and below "990", the label, a blank and the code in parentheses; otherwise (an empty
// code included) the label alone.
String LibelleVilleNaissance(const String& ALibelle, const String& ACodeDepartement);

// The digits of a telephone number, every other character removed.
String ChiffresTelephone(const String& ATelephone);

// The predefined civilities a guardian's label or kinship may stand for.
enum class TypeOrigineCiviliteSconet { Aucune, Madame, Monsieur, Mademoiselle, MonsieurMadame };
// The long label, compared exactly: "MADAME", "MONSIEUR", "MADEMOISELLE"; anything else none.
TypeOrigineCiviliteSconet OrigineCiviliteDeLibelle(const String& ALibelleLong);
// The kinship's code: "1" Monsieur, "2" Madame, "0" Monsieur et Madame; anything else none.
TypeOrigineCiviliteSconet OrigineCiviliteDeParente(const String& ACodeParente);

}  // namespace qv
