/*
 * Writes and reads the notation settings field by field, in one fixed order that both methods must
 * share. Writing always produces the full current layout, while reading stops early on older
 * bases, whose blocks are shorter. New fields therefore belong at the end, behind a version test
 * of their own.
 */
#include "school/store/NetParametresNotation.h"

#include "school/tables/ParametresDor_Notation.h"

namespace qv {

// ---------------------------------------------------------------------------------------------
// "NOT"

void TNetParametresNotation::Ecrire(IFormatter* AFormatter) {
  const auto& N = Objet<TParametresNotation>();
  TNetParametresBaseDorvan::Ecrire(AFormatter);
  fil::Ecrire(AFormatter, static_cast<Cardinal>(N.GetGenreHyperNoteParDefaut()));
  fil::Ecrire(AFormatter, N.GetEcartHyperNoteHaut());
  fil::Ecrire(AFormatter, N.GetEcartHyperNoteBas());
  fil::Ecrire(AFormatter, static_cast<Cardinal>(N.GetNotationParDefaut()));
  fil::Ecrire(AFormatter, N.GetAfficherMoyenneGenerale());
  fil::Ecrire(AFormatter, N.GetResultatAfficherRegroupement());
  fil::Ecrire(AFormatter, N.GetBaremeServiceNotation());
  // The number of sizes is not stored: the array's length fixes it on both sides, so changing that
  // length changes the format.
  for (Cardinal Taille : N.GetTailleMaxAppreciation().FElements) {
    EcrireCanari(AFormatter);
    fil::Ecrire(AFormatter, Taille);
    EcrireCanari(AFormatter);
  }
  fil::Ecrire(AFormatter, N.GetAfficherMoyenneAnnuelleDesServices());
  fil::Ecrire(AFormatter, N.GetAfficherMoyenneGeneraleSuiviPluriannuel());
  fil::Ecrire(AFormatter, N.GetAfficherAbbreviationNiveauDAcquisition());
}

void TNetParametresNotation::Lire(IFormatter* AFormatter) {
  auto& N = Objet<TParametresNotation>();
  TNetParametresBaseDorvan::Lire(AFormatter);
  // The kind is stored as a Cardinal but just its low byte counts, and that byte is checked
  // against the enumeration before it is set.
  N.SetGenreHyperNoteParDefaut(EnumerationVerifiee<TypeGenreQuillex>(fil::OctetBas(fil::Lire<Cardinal>(AFormatter))));
  N.SetEcartHyperNoteHaut(fil::Lire<Cardinal>(AFormatter));
  N.SetEcartHyperNoteBas(fil::Lire<Cardinal>(AFormatter));
  N.SetNotationParDefaut(EnumerationVerifiee<TypeGenreNotation>(fil::OctetBas(fil::Lire<Cardinal>(AFormatter))));
  N.SetAfficherMoyenneGenerale(fil::Lire<Boolean>(AFormatter));
  N.SetResultatAfficherRegroupement(fil::Lire<Boolean>(AFormatter));
  // Returning here leaves the later settings at the values the object already had. A base at
  // version 15 passes this test but stops at the next one, so it gets the scale and the sizes and
  // not the three last flags.
  if (VersionAvant({12})) return;
  N.SetBaremeServiceNotation(fil::Lire<Cardinal>(AFormatter));
  // Works on a copy, set as a whole after the loop, so a canary check that raises leaves the
  // object's sizes untouched.
  TypeTaillesMaxAppreciation Tailles = N.GetTailleMaxAppreciation();
  for (Cardinal& Taille : Tailles.FElements) {
    VerifierCanari(AFormatter);
    Taille = fil::Lire<Cardinal>(AFormatter);
    VerifierCanari(AFormatter);
  }
  N.SetTailleMaxAppreciation(Tailles);
  if (VersionAvant({21})) return;
  N.SetAfficherMoyenneAnnuelleDesServices(fil::Lire<Boolean>(AFormatter));
  N.SetAfficherMoyenneGeneraleSuiviPluriannuel(fil::Lire<Boolean>(AFormatter));
  N.SetAfficherAbbreviationNiveauDAcquisition(fil::Lire<Boolean>(AFormatter));
}

}  // namespace qv
