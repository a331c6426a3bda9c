/*
 * Gives the label and code of each built-in lateness motif and finds the origin a label names.
 * Labels and codes stand in two parallel arrays, both reached by origin minus 1, so an entry must
 * be added or moved in both at once.
 */
#include "school/tables/life/TableDor_MotifRetard.h"

#include "school/tables/life/OrigineDeLibelle.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/communication/TableDor_LettreType.h"

namespace qv {

namespace {

// The built-in motifs' labels and codes, in the order of their origins (from
// OCMR_Expl_ConvocationAdministrative); the code "RF" is given twice.
constexpr const char16_t* cLibelles[] = {
    u"CONVOCATION ADMINISTRATIVE", u"DIVERS",          u"PROBLEME DE REVEIL",   u"PROBLEME DE TRANSPORT",
    u"RAISONS FAMILIALES",         u"RDV ASSISTANTE SOCIALE", u"RDV COP",       u"RDV MEDECIN SCOLAIRE",
    u"RDV MEDICAL EXTERIEUR",      u"REUNION (AUTRE)", u"REUNION DELEGUE",      u"REUNION FSE",
    u"SANS EXCUSES"};
// A code does not always tell the origin: "RF" belongs to origin 5, "RAISONS FAMILIALES", and to
// origin 12, "REUNION FSE".
constexpr const char16_t* cCodes[] = {u"CA", u"DI", u"PR", u"TR", u"RF", u"RA", u"RC",
                                      u"MS", u"RM", u"RE", u"RD", u"RF", u"SE"};
static_assert(std::size(cLibelles) == OCMR_Expl_SansExcuses && std::size(cCodes) == OCMR_Expl_SansExcuses);

// Taking the array by reference with its size fixed means only a table with one text per origin is
// accepted, which keeps the index below within bounds.
String Predefini(const char16_t* const (&ATextes)[OCMR_Expl_SansExcuses], TypeOrigineCreationMotifRetard AOrigine) {
  if (AOrigine == OCMR_UtilisateurRetard || AOrigine > OCMR_Expl_SansExcuses) return String();
  return String(ATextes[AOrigine - 1]);
}

}  // namespace

TypeOrigineCreationMotifRetard TXiMotifRetard::OrigineDeLibelle(StringView ALibelle) {
  return OrigineDeLibellePredefini(ALibelle, cLibelles, OCMR_UtilisateurRetard);
}

String TXiMotifRetard::LibellePredefini(TypeOrigineCreationMotifRetard AOrigine) {
  return Predefini(cLibelles, AOrigine);
}

String TXiMotifRetard::CodePredefini(TypeOrigineCreationMotifRetard AOrigine) { return Predefini(cCodes, AOrigine); }

}  // namespace qv
