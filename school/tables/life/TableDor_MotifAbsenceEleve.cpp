/*
 * Ties each built-in absence reason to its label and code through one table whose row order is the
 * order of the origins. Labels are turned into origins by a search of that table, and origins into
 * texts by direct indexing. The references to the letter and SMS templates are declared here too,
 * on the tables given to the constructor.
 */
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"

#include "core/base/Collation.h"
#include "school/tables/life/TableDor_SMSType.h"

namespace qv {

namespace {

// The built-in reasons' labels and codes, in the order of their origins (from
// OCMAE_Expl_Infirmerie). Two labels are cut at 25 characters as they were stored; the code
// "RF" is given twice.
struct TMotifPredefini {
  const char16_t* Libelle;
  const char16_t* Code;
};
constexpr TMotifPredefini cMotifsPredefinis[] = {
    {u"INFIRMERIE", u"99"},
    {u"MALADIE AVEC CERTIFICAT", u"MA"},
    {u"MALADIE SANS CERTIFICAT", u"ML"},
    {u"RDV MEDICAL EXTERIEUR", u"RM"},
    {u"VISITE MEDICALE", u"VM"},
    {u"CONVOCATION ADMINISTRATIV", u"CA"},
    {u"DIVERS", u"DI"},
    {u"EXCLUSION TEMPORAIRE", u"ET"},
    {u"PROBLEME DE TRANSPORT", u"TR"},
    {u"RAISON FAMILIALE", u"RF"},
    {u"RDV ASSISTANTE SOCIALE", u"RA"},
    {u"RDV COP", u"RC"},
    {u"REUNION (AUTRE)", u"RE"},
    {u"REUNION DELEGUES", u"RD"},
    {u"REUNION FSE", u"RF"},
    {u"SANS EXCUSES", u"SE"},
    {u"SORTIE SCOLAIRE OU PEDAGO", u"SS"},
    {u"STAGE EN ENTREPRISE", u"ST"},
};
// A row added or removed without its origin stops the build here; two rows swapped would not.
static_assert(std::size(cMotifsPredefinis) == OCMAE_Expl_StageEntreprise);

const TMotifPredefini* Predefini(TypeOrigineCreationMotifAbsenceEleve AOrigine) {
  // The user's origin has no row, so it must be turned away before the subtraction below.
  if (AOrigine == OCMAE_Utilisateur || AOrigine > OCMAE_Expl_StageEntreprise) return nullptr;
  // Origins start at 1 and rows at 0: origin 7 reads row 6, "DIVERS".
  return &cMotifsPredefinis[AOrigine - 1];
}

}  // namespace

// Only the pointers are kept, so both tables must outlive their use here.
TXiMotifAbsenceEleve::TXiMotifAbsenceEleve(TXiClientServeur_* ALettresTypes, TXiClientServeur_* ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {}

void TXiMotifAbsenceEleve::DeclarerReferences() {
  TXiMotifAbsenceEleve_Base::DeclarerReferences();
  DeclarerReferencement(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReferencement(u"NumeroSMSType", FSMSTypes, true);
}

TypeOrigineCreationMotifAbsenceEleve TXiMotifAbsenceEleve::OrigineDeLibelle(StringView ALibelle) {
  for (size_t I = 0; I < std::size(cMotifsPredefinis); ++I)
    if (TextesEgaux(ALibelle, cMotifsPredefinis[I].Libelle, STX_SansCasse))
      return static_cast<TypeOrigineCreationMotifAbsenceEleve>(I + 1);
  // A shortened label must be given as stored: "CONVOCATION ADMINISTRATIVE" in full matches no row
  // and ends here.
  return OCMAE_Utilisateur;
}

String TXiMotifAbsenceEleve::LibellePredefini(TypeOrigineCreationMotifAbsenceEleve AOrigine) {
  const TMotifPredefini* P = Predefini(AOrigine);
  return P ? String(P->Libelle) : String();
}

String TXiMotifAbsenceEleve::CodePredefini(TypeOrigineCreationMotifAbsenceEleve AOrigine) {
  const TMotifPredefini* P = Predefini(AOrigine);
  return P ? String(P->Code) : String();
}

}  // namespace qv
