/*
 * Wraps a SCONET import in a transaction and measures its effect by counting thirteen school
 * tables before and after it. The two count arrays are compared position by position to write the
 * summary's lines. The operation is recorded in the base's history only for a successful run,
 * inside the same transaction.
 */
#include "imports/national/transferts/ImportSconetEcole.h"

#include <utility>

#include "core/base/Chaines.h"
#include "imports/national/transferts/ServicesSconetEcole.h"
#include "school/services/teaching/JournalBase.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_MotifDeSortie.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Provenance.h"
#include "school/tables/lists/TableDor_StatutEleve.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "services/ServicesBase.h"

namespace qv {

namespace {
// A table the base does not have counts as 0, so it adds no line as long as it stays absent.
template <class T>
Integer Nombre(TBaseXiDor& AXi) {
  const T* Table = AXi.Table<T>();
  return Table ? static_cast<Integer>(Table->NombreArticles()) : 0;
}
}  // namespace

TComptesSconet CompterDonneesSconet(TBaseXiDor& AXi) {
  return {Nombre<TXiEleve>(AXi),       Nombre<TXiResponsable>(AXi), Nombre<TXiMatiere>(AXi),
          Nombre<TXiRegimeEleve>(AXi), Nombre<TXiPays>(AXi),        Nombre<TXiVille>(AXi),
          Nombre<TXiStatutEleve>(AXi), Nombre<TXiLienParente>(AXi), Nombre<TXiMotifDeSortie>(AXi),
          Nombre<TXiProfession>(AXi),  Nombre<TXiSituation>(AXi),   Nombre<TXiMEF>(AXi),
          Nombre<TXiProvenance>(AXi)};
}

std::vector<String> LignesDonneesImporteesSconet(const TComptesSconet& AAvant, const TComptesSconet& AApres) {
  // (singular, plural), in the counts' order.
  static const std::pair<const char16_t*, const char16_t*> Noms[13] = {
      {u"élève", u"élèves"},
      {u"responsable", u"responsables"},
      {u"matière", u"matières"},
      {u"régime élève", u"régimes élève"},
      {u"pays", u"pays"},
      {u"lieu", u"lieux"},
      {u"statut d'élève", u"statuts d'élève"},
      {u"lien de parenté", u"liens de parenté"},
      {u"motif de sortie", u"motifs de sortie"},
      {u"profession", u"professions"},
      {u"situation", u"situations"},
      {u"formation (MEF)", u"formations (MEF)"},
      {u"provenance", u"provenances"}};
  std::vector<String> Lignes;
  for (size_t I = 0; I < AAvant.size(); ++I) {
    // Only net growth shows: 120 students before and 121 after give "1 élève", 10 towns then 12
    // give "2 lieux", while an equal or lower count gives no line, even if articles were replaced.
    const Integer N = AApres[I] - AAvant[I];
    if (N > 0) Lignes.push_back(IntToStr(N) + u" " + (N == 1 ? Noms[I].first : Noms[I].second));
  }
  return Lignes;
}

Integer OperationImportSconet(Boolean ANouveauxEleves, Boolean AMiseAJour) {
  if (ANouveauxEleves && AMiseAJour) return IBO_CreationSCO;
  if (ANouveauxEleves) return IBO_ImportSCO;
  // Reached without new students, whether or not the update is asked for.
  return IBO_ImportSCOMaj;
}

TResultatRunSconet ExecuterRunSconet(TBaseXiDor& AXi, const TOptionsImportSconet& AOptions, IChoixCorrespondanceKrT* AChoix,
                                     const TChoixElevesSconet& AEleves) {
  TResultatRunSconet R;
  // Must be counted before the import starts, as the summary is the difference from this state.
  const TComptesSconet Avant = CompterDonneesSconet(AXi);
  DansTransactionSi(&AXi, [&] {
    R.Bilan = ImporterSconet(AXi, AOptions, AChoix, AEleves);
    if (R.Bilan.Reussi)
      EnregistrerOperationInformationBase(
          static_cast<TypeInfoBaseOperation>(OperationImportSconet(AOptions.ImporterNouvellesDonnees, AOptions.MiseAJour)));
    // This answer decides between commit and rollback, so the history record above shares the fate
    // of the imported data.
    return R.Bilan.Reussi;
  });
  // Counted once the transaction has ended, so that a run rolled back is compared with the
  // restored base and claims no gain.
  R.DonneesImportees = LignesDonneesImporteesSconet(Avant, CompterDonneesSconet(AXi));
  return R;
}

}  // namespace qv
