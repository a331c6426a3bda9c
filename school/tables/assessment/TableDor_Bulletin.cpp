/*
 * Gives new report-card templates their default titles, headings and signatories, and answers
 * questions about the existing ones. Two pieces of state live beside the records, the set of
 * locked templates and the number of the standard one; the caller supplies both, and Vider resets
 * them with the table.
 */
#include "school/tables/assessment/TableDor_Bulletin.h"

#include "core/base/Chaines.h"
#include "school/tables/communication/TableDor_Entete.h"

namespace qv {

namespace {

TypeIntituleBulletin Intitule(const char16_t* ALibelle, bool AAffiche) {
  TypeIntituleBulletin R;
  R.IntituleBulletin = ALibelle;
  R.Affiche = AAffiche;
  return R;
}

}  // namespace

void TXiBulletin::Vider() {
  TXiBulletin_Base::Vider();
  FVerrouilles.Vider();
  FNumeroBulletinStandard = 0;
}

// The base fills the record first, so the assignments here have the last word. The boolean given
// to Intitule decides whether a heading is shown.
void TXiBulletin::InitialiserContenu(TypeBulletin& B) {
  TXiBulletin_Base::InitialiserContenu(B);
  B.Titre = u"Bulletin du <<Période>>";
  B.NomEntete = u"QUORVALE";
  // Without a headers table the template gets header number 0.
  B.NumeroEntete = FEntetes ? FEntetes->NumeroEntetePrincipal() : 0;
  B.EvolutionEleve = TypeEvolutionEleve{};
  B.Appreciations = {Intitule(u"Appréciations", true), Intitule(u"Progression", false), Intitule(u"Conseil", false)};
  // Only these four orientation entries are switched on; the others keep what the base's
  // initialisation gave them.
  for (const TypeGenreOrientation O : {CO_DemandeFamilleT2, CO_DemandeFamilleT3, CO_AvisConseil, CO_DecisionConseil})
    B.OrientationVisible[O] = true;
  B.AppreciationsGenerales[AG_Assiduite] = Intitule(u"Assiduité", false);
  B.AppreciationsGenerales[AG_Autonomie] = Intitule(u"Autonomie", false);
  B.AppreciationsGenerales[AG_Globale] = Intitule(u"Appréciation globale", true);
  B.AppreciationsGenerales[AG_Commentaire1] = Intitule(u"Compliments - Encouragements - Félicitations", false);
  B.AppreciationsGenerales[AG_Commentaire2] = Intitule(u"Avertissement - Blâme", false);
  B.AppreciationsGenerales[AG_Commentaire3] = Intitule(u"Commentaire", false);
  B.AppreciationsGenerales[AG_CPE] = Intitule(u"Appréciation CPE", true);
  B.AppreciationsGenerales[AG_Mention] = Intitule(u"Mentions", false);
  B.ASSR = Intitule(u"Attestation Scolaire de Sécurité Routière ", false);
  B.B2I = Intitule(u"Brevet Informatique et Internet", false);
  B.AFPS = Intitule(u"Unité d'enseignement \"Prévention et secours civiques de niveau 1\"", false);
  B.NomSignataire = u"Le Chef d'Etablissement";
  B.NomCoSignataire = u"Le Chef d'Etablissement-Adjoint";
  for (TypeEsthetiqueBulletin& E : B.EsthetiqueBulletin.FElements) E = TypeEsthetiqueBulletin{false, 0xFFFFFF};
}

Cardinal TXiBulletin::GetNumeroBulletinPredefini(TypeOrigineCreationBulletin AOrigine) const {
  // Other origins return 0 without touching the index.
  if (AOrigine != OCB_Pre_Standard) return 0;
  TypeBulletin L{};
  L.OrigineCreation = OCB_Pre_Standard;
  return NumeroDeCleFiltree(FIndexOrigine, L);
}

bool TXiBulletin::AucunBulletinAvecECTS() const {
  TypeParcoursXi LParcours;
  InitialiserParcours(LParcours);
  TypeBulletin B{};
  // Stops at the first template that shows ECTS credits; an empty table therefore answers true.
  while (SuivantEtLire(LParcours, B))
    if (B.AfficherECTS) return false;
  return true;
}

bool TXiBulletin::EstNomBulletinStandard(StringView ANom) { return ComparerChainesSansCasse(ANom, u"Standard") == 0; }

}  // namespace qv
