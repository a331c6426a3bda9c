/*
 * Turns requests on homework entries into guarded service calls, while reads go straight to the
 * tables of the current base, looked up afresh through small accessors that may give null. The
 * wrappers built on AppelCahier reduce every outcome to a bool, and the clean-up and the two
 * carry-overs rely on that bool to decide what to count, journal or delete. Both carry-overs
 * follow one path: ask the replaceable timetable queries for candidates, copy each suitable entry,
 * remember the numbers whose copy succeeded, and delete those in one call at the end. Deleting
 * comes last so that a failed copy leaves its source in place.
 */
#include "school/services/teaching/VltCahierDeTexte.h"

#include <algorithm>
#include <set>

#include "school/services/core/AideServicesVlt.h"
#include "school/services/teaching/VltCours.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/teaching/ServiceCahierDeTexte.interface.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/timetable/Requetes_Substituts.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"
#include "store/NetBase.h"

namespace qv {

namespace {

TXiCahierDeTexte* Cahiers() { return TableCourante<TXiCahierDeTexte>(); }
TXiCours* Cours() { return TableCourante<TXiCours>(); }
TXiRelationCoursRessource* RelationsCours() { return TableCourante<TXiRelationCoursRessource>(); }

// Gives 0 both without a table and, as the callers below take it, without a current entry, so the
// result can be tested directly as a condition.
Cardinal CahierCourant() { return Cahiers() ? Cahiers()->Courant().NumeroArticleCourant() : 0; }

// The one shared slot for replaced queries; an empty pointer means that the default answers.
std::shared_ptr<IRequetesReportCahierDeTexte>& RequetesDefinies() {
  static std::shared_ptr<IRequetesReportCahierDeTexte> R;
  return R;
}

// The reference points into the object held by the slot and owns nothing. The queries must
// therefore not be replaced while a carry-over is running, as the object could be destroyed under
// it.
IRequetesReportCahierDeTexte& Requetes() {
  static TRequetesReportCahierDeTexte Defaut;
  return RequetesDefinies() ? *RequetesDefinies() : Defaut;
}

// A wrapper's call of the entries' service, in one nested level of the current base: a call
// that raises leaves nothing of what it wrote, and answers false; so does an error result.
template <class F>
bool AppelCahier(F&& AAppel) {
  return AppelGardeSpecial(&GetServiceCahierDeTexte, [&](IServiceCahierDeTexte& S) -> bool {
    // A service operation without a result counts as done once it returns. The test has to be made
    // at compile time, because a void call cannot be passed to ResultatSansErreur.
    if constexpr (std::is_void_v<decltype(AAppel(S))>) {
      AAppel(S);
      return true;
    } else {
      return ResultatSansErreur(AAppel(S));
    }
  });
}

// The entry's record when it still exists.
bool LireCahier(Cardinal ANumero, TypeCahierDeTexte& ACahier) {
  TXiCahierDeTexte* Table = Cahiers();
  if (!Table || !Table->ArticleExiste(ANumero)) return false;
  ACahier = Table->Lire(ANumero);
  return true;
}

// Number 0 means no course and is refused before the table is asked. ACours is left untouched when
// the answer is false.
bool LireCours(Cardinal ANumero, TypeCours& ACours) {
  TXiCours* Table = Cours();
  if (!Table || ANumero == 0 || !Table->ArticleExiste(ANumero)) return false;
  ACours = Table->Lire(ANumero);
  return true;
}

// The entry copied onto the course for its own weeks, with its visa and its students' homework
// links, the homework dates left as they are.
bool CopierCahierPourReport(const TypeCahierDeTexte& ACahier, Cardinal ANumeroCahier, Cardinal ANumeroCours) {
  // The created number is required by the signature but not used here. The entry's whole weeks are
  // passed even if the course meets only some of them: an entry of weeks 10 to 12 matched on week
  // 12 alone is still copied for 10 to 12.
  Cardinal Cree = 0;
  return CopierCahierDeTexteSurCoursEtDomaine(ANumeroCahier, ANumeroCours, ACahier.Domaine, Cree, true, false, true);
}

}  // namespace

TCardinalDynArray TRequetesReportCahierDeTexte::CahiersDeTexteDeCoursIndisponibles(const TypeDomaine& ADomaine) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TRequetesSubstituts* Substituts = B ? B->Requetes<TRequetesSubstituts>() : nullptr;
  TXiCahierDeTexte* Table = Cahiers();
  TCardinalDynArray R;
  if (!Substituts || !Table) return R;
  for (const Cardinal N : Table->ListeNumeros()) {
    const TypeCahierDeTexte C = Table->Lire(N);
    // ADomaine only selects the entries; availability is then asked over the entry's own weeks.
    // With an import of weeks 4 to 6, an entry of weeks 3 and 4 is kept by week 4, and its course
    // is then examined over 3 and 4.
    if (C.NumeroCours != 0 && EstDomaineCommun(C.Domaine, ADomaine) &&
        Substituts->EstCoursIndisponibleSurDomaine(C.NumeroCours, C.Domaine, CausesAnnulation | CauseSubstitut))
      R.push_back(N);
  }
  return R;
}

TCardinalDynArray TRequetesReportCahierDeTexte::SubstitutsDeCours(Cardinal ACours, const TypeDomaine& ADomaine) {
  const auto* Liens = TableCourante<TXiRelationCoursSubstitut>();
  return Liens ? Liens->SubstitutsDeCoursSurDomaine(ACours, ADomaine) : TCardinalDynArray{};
}

bool TRequetesReportCahierDeTexte::EstSubstitutConforme(Cardinal ASubstitut, Cardinal, const TypeDomaine& ADomaine) {
  return CoursAccepteSubstitution(ASubstitut, ADomaine);
}

TCardinalDynArray TRequetesReportCahierDeTexte::RechercheCahiersDeTextesAssociesADesCoursSansDomaine() {
  TCardinalDynArray R;
  TGestionCours::RechercheCahiersDeTextesAssociesADesCoursSansDomaine(R);
  return R;
}

Cardinal TRequetesReportCahierDeTexte::ClasseDeCours(Cardinal ACours) {
  return RelationsCours() ? RelationsCours()->ClasseDeCours(ACours) : 0;
}
Cardinal TRequetesReportCahierDeTexte::GroupeDeCours(Cardinal ACours) {
  return RelationsCours() ? RelationsCours()->GroupeDeCours(ACours) : 0;
}
TCardinalDynArray TRequetesReportCahierDeTexte::ProfesseursDeCours(Cardinal ACours) {
  return RelationsCours() ? RelationsCours()->ProfesseursDeCours(ACours) : TCardinalDynArray{};
}
TCardinalDynArray TRequetesReportCahierDeTexte::CoursSimilairesDeClasseOuGroupe(const TypeCours& ACours,
                                                                                Cardinal AClasse, Cardinal AGroupe) {
  if (!RelationsCours()) return {};
  return RelationsCours()->CoursSimilairesDeClasseOuGroupe(ACours, AClasse, AGroupe).GetTableau();
}

void DefinirRequetesReportCahierDeTexte(std::shared_ptr<IRequetesReportCahierDeTexte> ARequetes) {
  RequetesDefinies() = std::move(ARequetes);
}

bool CreerCahierDeTexte(Cardinal ANumeroCours, const TypeDomaine& ADomaine, Cardinal& ANumeroCree) {
  return AppelCahier(
      [&](IServiceCahierDeTexte& S) { S.Creer(ANumeroCours, ADomaine, ANumeroCree); });
}

// ANumeroCree comes before the three flags here but last in the service's call. The flags are
// adjacent bools, so the compiler would not notice two of them swapped.
bool CopierCahierDeTexteSurCoursEtDomaine(Cardinal ANumeroCahier, Cardinal ANumeroCours, const TypeDomaine& ADomaine,
                                          Cardinal& ANumeroCree, bool AAvecVisa, bool AActualiserDateTAF,
                                          bool ACopierRelationTAFEleve) {
  return AppelCahier([&](IServiceCahierDeTexte& S) {
    S.CopierSurCoursEtDomaine(ANumeroCahier, ANumeroCours, ADomaine, AAvecVisa, AActualiserDateTAF,
                              ACopierRelationTAFEleve, ANumeroCree);
  });
}

bool ModifierCoursDeCahierDeTexte(Cardinal ANumeroCahierDeTexte, Cardinal ANumeroCours) {
  return AppelCahier(
      [&](IServiceCahierDeTexte& S) { S.ModifierCours(ANumeroCahierDeTexte, ANumeroCours); });
}

bool ModifierPublicationDeCahierDeTexte(Cardinal ANumeroCahierDeTexte, bool APublie) {
  return AppelCahier(
      [&](IServiceCahierDeTexte& S) { S.ModifierPublication(ANumeroCahierDeTexte, APublie); });
}

bool SupprimerCahierDeTexte(Cardinal ANumeroCahierDeTexte, bool ASuppressionFichierExterne) {
  return AppelCahier(
      [&](IServiceCahierDeTexte& S) { S.Supprimer(ANumeroCahierDeTexte, ASuppressionFichierExterne); });
}

bool ModifierCoursDuCahierDeTexteCourant(Cardinal ANumeroCours) {
  return CahierCourant() && ModifierCoursDeCahierDeTexte(CahierCourant(), ANumeroCours);
}

bool SupprimerCahierDeTexteCourant() { return CahierCourant() && SupprimerCahierDeTexte(CahierCourant(), true); }

bool SupprimerCahiersDeTexte(const TCardinalDynArray& ANumeros, bool ASuppressionFichierExterne) {
  // Answered before the service is sought, so an empty list succeeds even without a current base;
  // the carry-overs may pass their list unchecked.
  if (ANumeros.empty()) return true;
  // This lambda returns the service's result, so an error answer gives false as well as an
  // exception. The whole list shares one guarded call, unlike repeated calls of
  // SupprimerCahierDeTexte.
  return AppelCahier([&](IServiceCahierDeTexte& S) {
    return S.SupprimerTableau(ANumeros, ASuppressionFichierExterne, OOT_ContinuerSiErreur);
  });
}

bool AccederCahierDeTexteDeCoursEtDomaine(Cardinal ANumeroCours, const TypeDomaine& ADomaine) {
  TXiCahierDeTexte* Table = Cahiers();
  const Cardinal N = Table ? Table->ChercherParCoursEtDomaine(ANumeroCours, ADomaine) : 0;
  // When nothing is found, Acceder is not called and the cursor is not moved by this function.
  return N != 0 && Table->Courant().Acceder(N);
}

Integer ParcourirCahiersDeTexte(const std::function<Integer(void* AData)>& AFonction, void* AData) {
  return ParcourirArticlesCourants(Cahiers(), AFonction, AData);
}

// Pairs are added to what AAssociation already holds; it is not cleared first. An entry of weeks 5
// and 6 gives no pair with a course of weeks 6 to 10, since week 6 is common, but gives one with a
// course of weeks 7 to 10.
void CahiersDeTexteHorsDomaineDeCours(TMultiAssociationCardinalCardinal& AAssociation) {
  ParcourirCahiersDeTexte(
      [&](void*) -> Integer {
        const TypeCahierDeTexte& C = Cahiers()->Courant().Contenu;
        if (C.NumeroCours != 0 && Cours() && !EstDomaineCommun(C.Domaine, Cours()->GetDomaineCours(C.NumeroCours)))
          AAssociation.DefinirCouple(C.NumeroCours, CahierCourant(), true);
        // Zero keeps the walk going; any other answer would end it at this entry.
        return 0;
      },
      nullptr);
}

// False also covers an entry that does not exist, so it does not prove that there is data. Without
// a relations table, an existing entry counts as having none.
bool TCahierDeTexte::NaAucunesDonnees(Cardinal ANumero) {
  TXiCahierDeTexte* Table = Cahiers();
  if (!Table || !Table->ArticleExiste(ANumero)) return false;
  auto* Relations = TableCourante<TXiRelationCahierDeTexteElement>();
  return !Relations || Relations->NumerosRelationsDeCahierDeTexte(ANumero).empty();
}

Integer SupprimerCahiersDeTexteSansCours(TNetBase* ANetBase, const TypeVersion& AVersionLue) {
  TXiCahierDeTexte* Table = Cahiers();
  if (!Table) return 0;
  // The numbers are collected before anything is deleted, so the table is not changed while its
  // list is being walked, and the preparation below is asked for only when there is something to
  // delete.
  TCardinalDynArray SansCours;
  for (const Cardinal N : Table->ListeNumeros())
    if (Table->Lire(N).NumeroCours == 0) SansCours.push_back(N);
  if (SansCours.empty() || !PreparerSuppressionsApresChargement(ANetBase, AVersionLue, u"CAHIERDETEXTE")) return 0;
  Integer Supprimes = 0;
  for (const Cardinal N : SansCours) {
    TypeCahierDeTexte Cahier;
    // The record is read first because the journal needs its Ident after the entry has gone. A
    // failed deletion is neither journalled nor counted and does not stop the others: with entries
    // 4, 9 and 12, a failure on 9 gives 2.
    if (!LireCahier(N, Cahier) || !SupprimerCahierDeTexte(N, true)) continue;
    JournaliserSuppressionApresChargement(u"CAHIERDETEXTE", Cahier.Ident, u"Cahier de textes sans cours");
    ++Supprimes;
  }
  return Supprimes;
}

Integer TraitementCahierDeTexteApresChargement(TNetBase& ABase, const TypeVersion& AVersionLue) {
  if (!ABase.AEtat(EB_Conversion)) return 0;
  return SupprimerCahiersDeTexteSansCours(&ABase, AVersionLue);
}

// The installed step calls the deletion directly, without testing EB_Conversion itself, and drops
// the count.
void InstallerTraitementApresChargementCahierDeTexte() {
  // The step runs only for a converting base.
  DefinirEtapeCorrection(ECC_TablesProduit, [](const TypeVersion& AVersion, TNetBase& B, Cardinal) {
    SupprimerCahiersDeTexteSansCours(&B, AVersion);
  });
}

void TTraitementCahierDeTexte::ReportAutomatiqueDeCDTSurCoursAnnulesParSalleApreImportKRT(
    const TypeDomaine& ADomaineImport) {
  IRequetesReportCahierDeTexte& R = Requetes();
  TCardinalDynArray Candidats = R.CahiersDeTexteDeCoursIndisponibles(ADomaineImport);
  // Each entry once, in ascending numbers, whatever order the timetable answers in.
  std::sort(Candidats.begin(), Candidats.end());
  // std::unique removes only neighbouring duplicates, hence the sort before it: 7, 3, 7 becomes 3,
  // 7, 7 and then 3, 7. A number left twice would have its entry copied twice, as the deletion
  // waits until the end.
  Candidats.erase(std::unique(Candidats.begin(), Candidats.end()), Candidats.end());
  TCardinalDynArray Reportes;
  for (const Cardinal N : Candidats) {
    TypeCahierDeTexte Cahier;
    if (!LireCahier(N, Cahier)) continue;
    const TCardinalDynArray Substituts = R.SubstitutsDeCours(Cahier.NumeroCours, Cahier.Domaine);
    // An entry whose course is cancelled without a substitute stays where it is.
    if (Substituts.empty()) continue;
    // Only the first link counts: if that substitute is not equivalent or does not meet the
    // entry's weeks, the next ones are not tried.
    const Cardinal Substitut = Substituts.front();
    if (!R.EstSubstitutConforme(Substitut, Cahier.NumeroCours, Cahier.Domaine)) continue;
    if (Cours() && EstDomaineCommun(Cours()->GetDomaineCours(Substitut), Cahier.Domaine) &&
        CopierCahierPourReport(Cahier, N, Substitut))
      Reportes.push_back(N);
  }
  SupprimerCahiersDeTexte(Reportes, false);
}

void TTraitementCahierDeTexte::ReportAutomatiqueDeCDTDeCoursNormalAyantChangeDeSalleApreImportKRT(
    const TypeDomaine&) {
  IRequetesReportCahierDeTexte& R = Requetes();
  TXiCahierDeTexte* Table = Cahiers();
  if (!Table) return;
  // Holds courses rather than entries, so a course found through several entries is handled once;
  // its entries are looked up again further down.
  std::set<Cardinal> CoursPerdus;
  for (const Cardinal N : R.RechercheCahiersDeTextesAssociesADesCoursSansDomaine()) {
    TypeCahierDeTexte Cahier;
    TypeCours K;
    if (LireCahier(N, Cahier) && LireCours(Cahier.NumeroCours, K) && K.StatutCours == EnseignementNormal)
      CoursPerdus.insert(Cahier.NumeroCours);
  }
  TCardinalDynArray Reportes;
  for (const Cardinal NumeroK : CoursPerdus) {
    TypeCours K;
    if (!LireCours(NumeroK, K)) continue;
    const TCardinalDynArray ProfesseursK = R.ProfesseursDeCours(NumeroK);
    // An ordered set, so targets are tried by ascending course number and the lowest suitable one
    // receives the entry.
    std::set<Cardinal> Cibles;
    for (const Cardinal D : R.CoursSimilairesDeClasseOuGroupe(K, R.ClasseDeCours(NumeroK), R.GroupeDeCours(NumeroK))) {
      // The course is among its own similar courses: a copy onto itself would move nothing.
      TypeCours CoursD;
      if (D == NumeroK || !LireCours(D, CoursD) || CoursD.Periode != K.Periode ||
          CoursD.StatutCours != EnseignementNormal)
        continue;
      const TCardinalDynArray ProfesseursD = R.ProfesseursDeCours(D);
      // One common teacher is enough; a course without teachers therefore finds no target.
      if (std::any_of(ProfesseursK.begin(), ProfesseursK.end(), [&](Cardinal P) { return Contient(ProfesseursD, P); }))
        Cibles.insert(D);
    }
    for (const Cardinal D : Cibles) {
      // Cours() is not null here, since a target enters Cibles only after LireCours has read it
      // from that table.
      const TypeDomaine DomaineD = Cours()->GetDomaineCours(D);
      for (const Cardinal E : Table->NumerosCahiersDeTexteDeCours(NumeroK)) {
        TypeCahierDeTexte Cahier;
        // Copied entries remain in the table until the final deletion, so Reportes is what stops a
        // second copy. With targets 20 and 30, an entry copied onto 20 is skipped at 30, while one
        // that misses the weeks of 20, or whose copy failed there, is still tried on 30.
        if (Contient(Reportes, E) || !LireCahier(E, Cahier)) continue;
        if (EstDomaineCommun(DomaineD, Cahier.Domaine) && CopierCahierPourReport(Cahier, E, D)) Reportes.push_back(E);
      }
    }
  }
  // Reached once all courses are done; false keeps the external files, unlike the clean-up after
  // loading, which passes true.
  SupprimerCahiersDeTexte(Reportes, false);
}

}  // namespace qv
