/*
 * Checks and repairs the course table: references, parenthood, placing in the grid, resources,
 * group names and identifiers. A check either answers a text from Faute, which the shared Tester
 * turns into an error, or overrides Tester when it needs the relation tables or must keep findings
 * for Corriger. Simple repairs change the record they are handed; those that touch other articles
 * go through the course services, inside a nested transaction level where a refusal must undo
 * everything. The relation tables are the authority on parenthood, and later checks read the
 * fields that check 2 aligns with them.
 */
#include "verify/tables/VerificateurDor_Cours.h"

#include <utility>
#include <vector>

#include "core/base/Format.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/teaching/I_ServiceCoursDirect.h"
#include "school/services/teaching/I_ServiceCoursVlt.h"
#include "school/services/teaching/ServiceCours_DirectBasNiveau.interface.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/lists/TableDor_Modalite.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/Requetes_Cours.h"
#include "school/tables/timetable/Requetes_CoursDeRessource.h"
#include "school/tables/timetable/Requetes_Domaines.h"
#include "school/tables/timetable/Requetes_Ressource.h"
#include "school/tables/teaching/Requetes_ServiceGEP.h"
#include "school/tables/timetable/TableDor_RelationCours.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"
#include "services/ExceptionsServices.h"
#include "services/ServiceDeListe.h"
#include "tables/I_TransactionBase.h"

namespace qv {

namespace {

// Starts from a value-initialised record and drops LireArticle's answer, so a failed read gives
// the caller no sign. Where a missing course must be told apart, as for the father in
// TVerificateurEtatDeCoursFils::Faute, the code calls LireArticle itself and tests the answer.
TypeCours LireCoursVerifie(const TXiClientServeur_* AXi, Cardinal ANumero) {
  TypeCours C{};
  AXi->LireArticle(ANumero, &C);
  return C;
}

// The two predicates do not cover every status: a course of status ConseilDeClasse is neither
// normal nor substitute, so checks guarded by either one pass over it.
bool EstNormal(const TypeCours& C) { return C.StatutCours == EnseignementNormal; }
bool EstSubstitut(const TypeCours& C) {
  return C.StatutCours == EnseignementRemplacement || C.StatutCours == EnseignementAnnule ||
         C.StatutCours == EnseignementPermanence;
}

// The course out of the grid: to be placed, at NONPLACE, on no week, of period Q unless AB (a
// child keeps its period).
void RetirerDeLaGrille(TypeCours& C, const TGrilleCours& AGrille) {
  // State, place, weeks and period change together because the checks compare them: an unplaced
  // normal course must have no weeks and, unless it is a child, stand at NONPLACE, while a placed
  // one of period Q is a fault of check 11.
  C.Etat = APoser;
  C.Place = AGrille.NonPlace;
  C.DomaineCours = DomaineVide;
  if (C.Parente != CoursFils && C.Periode != SemaineAB) C.Periode = SemaineQ;
}

// The father and each of its normal children out of the grid, the children written back.
template <class F>
void RetirerPereEtFilsDeLaGrille(const TXiCours& ACours, Cardinal ANumero, TypeCours& C, const TGrilleCours& AGrille,
                                 F&& AEcrireFils) {
  // The father's record C is changed in memory and left for the caller to write, whereas each
  // child goes out through AEcrireFils. A simple course or a child stops after its own record.
  RetirerDeLaGrille(C, AGrille);
  if (C.Parente != CoursPere) return;
  for (Cardinal N : ACours.NumerosCoursFils(ANumero)) {
    if (N == ANumero) continue;
    TypeCours Fils = LireCoursVerifie(&ACours, N);
    // The relations give the children's numbers, but the child's own record must agree that it is
    // a child, and be normal, before it is touched.
    if (Fils.Parente != CoursFils || !EstNormal(Fils)) continue;
    RetirerDeLaGrille(Fils, AGrille);
    AEcrireFils(N, Fils);
  }
}

// The course service's calls of one correction, in a nested level of the base of their own:
// kept when AAppels answers true. Refused by design, the level rolled back, the answer false:
// AAppels answers false, or an operation this product does not offer is raised. Anything else
// raised rolls the level back and goes on up.
template <class F>
bool AppelsCoursDansNiveau(TBaseXiDor& ABase, F&& AAppels) {
  TRef<ITransactionBase> Niveau = ABase.DebuterTransaction(cModeTransactionNormal);
  // The handle is emptied before Annuler is called, so the level cannot be rolled back twice even
  // if the rollback itself raises and another handler calls this again.
  const auto Annuler = [&] {
    if (const TRef<ITransactionBase> N = std::exchange(Niveau, {})) N->Annuler();
  };
  try {
    if (!AAppels()) {
      Annuler();
      return false;
    }
  } catch (const EOperationNonApplicable&) {
    Annuler();
    return false;
  } catch (...) {
    // A failure of the rollback is swallowed here so that the exception rethrown below is the
    // first one, which tells why the calls failed.
    try {
      Annuler();
    } catch (...) {
    }
    throw;
  }
  // Valider stands outside the try: an exception it raises goes straight to the caller and is not
  // taken for a refusal.
  std::exchange(Niveau, {})->Valider();
  return true;
}

// IServiceCours.Deposer on ACours; false, nothing called, when the base's list has no placement
// service, through which Deposer takes courses off the grid (this server registers none).
bool DeposerSiPlacementOffert(TBaseXiDor& ABase, IServiceCours& AService, Cardinal ACours, const TypeDomaine& ADomaine,
                              TypeOptionsDeposeCours AOptions) {
  if (!ServiceDeListe<IServicePlacementCours>(ABase.Services())) return false;
  AService.Deposer(ACours, ADomaine, AOptions);
  return true;
}

}  // namespace

// Two states count as placed, Impose and Pose. APoser, set when a course leaves the grid, and
// EnEchec, set on a father that lost its children, both count as not placed.
bool EstCoursPlace(const TypeCours& ACours) { return ACours.Etat == Impose || ACours.Etat == Pose; }

std::span<const TCorrecteurReferenceDeclare> TVerificateurCours_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {Efface(u"NumeroLibelle")};
  return cCorrecteurs;
}

// These references are left to the article checks, which can choose a fitting replacement: check 1
// handles subject, site, weighting, alternation and modality, check 4 the calendar, and check 2
// the father, taken from the relations.
std::span<const char16_t* const> TVerificateurCours_Base::ReferencesSansCorrecteur() const {
  static constexpr const char16_t* cSans[] = {u"NumeroAlternance", u"NumeroMatiere",    u"NumeroModalite",
                                              u"NumeroPonderation", u"NumeroCalendrier", u"NumeroCoursPere",
                                              u"NumeroSite"};
  return cSans;
}

// The numbers heading the sections below are ranks in this list, after the inherited checks. Keep
// parenthood second: the checks on fathers and children that follow read Parente and
// NumeroCoursPere, which it repairs from the relations. A check inserted in the middle shifts the
// numbers of those after it.
void TVerificateurCours::AjouterVerificateurs() {
  TVerificateurCours_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurReferencementCorrigeableDeCours>());
  AjouterVerificationArticle(std::make_unique<TVerificateurParenteEtCoursPereDeCours>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDureeNulleDeCours>());
  AjouterVerificationArticle(std::make_unique<TVerificateurNumeroCalendrierDeCours>());
  AjouterVerificationArticle(std::make_unique<TVerificateurEtatDeCoursFils>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCoursPereSansFils>());
  AjouterVerificationArticle(std::make_unique<TVerificateurRessourcesDeCoursFils>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDomainePotentielDeCours>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDomaineCoursDeCours>());
  AjouterVerificationArticle(std::make_unique<TVerificateurNonPlaceDeCours>());
  AjouterVerificationArticle(std::make_unique<TVerificateurPeriodeEtDomaineDeCoursPlace>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCoursSansRessource>());
  AjouterVerificationArticle(std::make_unique<TVerificateurConseilDeCours>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCoursFilsNonPlace>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDepassementGrilleDeCours>());
  AjouterVerificationArticle(std::make_unique<TVerificateurChampsDeCoursFilsOuSimple>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCoenseignementDeCours>());
  AjouterVerificationArticle(std::make_unique<TVerificateurModeRepartitionReelDeCours>());
  AjouterVerificationArticle(std::make_unique<TVerificateurNomDeGroupePreciseDeCours>());
  AjouterVerificationArticle(std::make_unique<TVerificateurPrecisionDeGroupeUnSeulProfesseur>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCoursNormalDeCoursSubstitut>());
  AjouterVerificationArticle(std::make_unique<TVerificateurEtatDeCoursSubstitut>());
  AjouterVerificationArticle(std::make_unique<TVerificateurIdentifiantCoursFils>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDureeDeCoursTropGrande>());
  AjouterVerificationArticle(std::make_unique<TVerificateurVerrouJauneSurCoursPlace>());
}

namespace {

// Runs the single check V over the course table instead of the whole list of AjouterVerificateurs.
// Without a base or a course table it returns at once and leaves AErreurMere as it was. The three
// static methods below are the entry points to it.
template <class V>
void CorrigerCoursAvec(TBaseXi* ABaseXi, TRef<IErreur>& AErreurMere) {
  TXiClientServeur_* Table = ABaseXi ? ABaseXi->ChercherTable<TXiCours>() : nullptr;
  if (!Table) return;
  std::vector<std::unique_ptr<TVerificationUnitaire>> Verifications;
  Verifications.push_back(std::make_unique<V>());
  TVerificateurTable::CorrigerUnitaire<TVerificateurCours>(ABaseXi, Table, AErreurMere, std::move(Verifications));
}

}  // namespace

void TVerificateurCours::VerifierRessourcesDeCoursFils(TBaseXi* ABaseXi, TRef<IErreur>& AErreurMere) {
  CorrigerCoursAvec<TVerificateurRessourcesDeCoursFils>(ABaseXi, AErreurMere);
}
void TVerificateurCours::VerifierPrecisionDeGroupeSiUnSeulProfesseur(TBaseXi* ABaseXi, TRef<IErreur>& AErreurMere) {
  CorrigerCoursAvec<TVerificateurPrecisionDeGroupeUnSeulProfesseur>(ABaseXi, AErreurMere);
}
void TVerificateurCours::VerifierIdentifiantCoursFils(TBaseXi* ABaseXi, TRef<IErreur>& AErreurMere) {
  CorrigerCoursAvec<TVerificateurIdentifiantCoursFils>(ABaseXi, AErreurMere);
}

// NONPLACE is the number of places in the complete week, one past the last real place: with 140
// places a week, courses stand at 0 to 139 and 140 means off the grid. Without a base or grid
// parameters the answer is a default TGrilleCours.
TGrilleCours TVerificationCours::Grille() const {
  TBaseXiDor* Base = GetBaseXiDor();
  const TParametresGrille* G = Base ? Base->Parametres<TParametresGrille>() : nullptr;
  if (!G) return {};
  return {static_cast<Cardinal>(G->PlacesParJour()), static_cast<Cardinal>(G->PlacesParSemaineComplete())};
}

// An empty text from Faute means no fault. The base is tested here, before Faute is called, so a
// Faute override may dereference GetBaseXiDor() directly; a check that overrides Tester has to
// make that test itself.
void TVerificationCours::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!GetBaseXiDor()) return;
  const String Texte = Faute(ANumero, LireCoursVerifie(XiObj(), ANumero), Grille());
  if (!Texte.empty()) GenerationErreurStandard(Texte, ANumero, AErreur);
}

// ---------------------------------------------------------------------------------------------
// 1.

String TVerificateurReferencementCorrigeableDeCours::Faute(Cardinal ANumero, const TypeCours& C, const TGrilleCours&) {
  TBaseXiDor& B = *GetBaseXiDor();
  String Noms;
  // Collects the field names, so a course with a bad subject and a bad site gives one error naming
  // both rather than two errors.
  const auto Si = [&](bool AFaute, const char16_t* ANom) {
    if (AFaute) Noms += String(ANom) + u" ";
  };
  // The subject is required of substitutes too, but a class council course may go without one. The
  // other references are tested on normal courses alone.
  Si(C.StatutCours != ConseilDeClasse && !B.Table<TXiMatiere>()->ArticleExiste(C.NumeroMatiere), u"NumeroMatiere");
  if (EstNormal(C)) {
    // Site 0 stands for no site and is accepted; the three references after it have no such empty
    // value, so 0 passes there only if an article 0 exists.
    Si(C.NumeroSite != 0 && !B.Table<TXiSite>()->ArticleExiste(C.NumeroSite), u"NumeroSite");
    Si(!B.Table<TXiPonderation>()->ArticleExiste(C.NumeroPonderation), u"NumeroPonderation");
    Si(!B.Table<TXiAlternance>()->ArticleExiste(C.NumeroAlternance), u"NumeroAlternance");
    Si(!B.Table<TXiModalite>()->ArticleExiste(C.NumeroModalite), u"NumeroModalite");
  }
  return Noms.empty() ? Noms : Noms + u" : référencement incorrrect pour le cours numero = " + IntToStr(ANumero);
}

void TVerificateurReferencementCorrigeableDeCours::CorrigerArticle(void* AArticle) {
  auto& C = *static_cast<TypeCours*>(AArticle);
  TBaseXiDor& B = *GetBaseXiDor();
  // The correction looks at each reference whatever the status, so a substitute reported for its
  // subject also has its other dead references replaced. Each table gives its own default, except
  // the site, which falls back to 0.
  if (!B.Table<TXiMatiere>()->ArticleExiste(C.NumeroMatiere)) C.NumeroMatiere = B.Table<TXiMatiere>()->NumeroMatiereVide();
  if (!B.Table<TXiSite>()->ArticleExiste(C.NumeroSite)) C.NumeroSite = 0;
  if (!B.Table<TXiPonderation>()->ArticleExiste(C.NumeroPonderation))
    C.NumeroPonderation = B.Table<TXiPonderation>()->NumeroPonderationPrincipale();
  if (!B.Table<TXiAlternance>()->ArticleExiste(C.NumeroAlternance))
    C.NumeroAlternance = B.Table<TXiAlternance>()->NumeroAlternanceVide();
  if (!B.Table<TXiModalite>()->ArticleExiste(C.NumeroModalite)) C.NumeroModalite = B.Table<TXiModalite>()->NumeroModaliteCG();
}

// ---------------------------------------------------------------------------------------------
// 2.

void TVerificateurParenteEtCoursPereDeCours::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* B = GetBaseXiDor();
  const TXiRelationCours* Relations = B ? B->ChercherTable<TXiRelationCours>() : nullptr;
  if (!Relations) return;
  const TypeCours C = LireCoursVerifie(XiObj(), ANumero);
  // Parenthood as the relations tell it is the reference here; the two fields of the course are
  // copies that must match it. The last condition catches a child that has children of its own,
  // since the tree has one level.
  const TypeParenteCours Parente = Relations->ParenteDeCours(ANumero);
  if (C.Parente != Parente || C.NumeroCoursPere != Relations->CoursPere(ANumero) ||
      (Parente == CoursFils && Relations->NombreDeCoursFils(ANumero) > 0))
    GenerationErreurStandard(u"Désynchronisation entre Parente / NumeroCoursPere et les relations cours ", ANumero, AErreur);
}

// Takes the number as well as the record because the relations are looked up by course number.
// Both fields are rewritten together, even if one alone differed, so they cannot disagree
// afterwards.
bool TVerificateurParenteEtCoursPereDeCours::CorrigerArticleNumero(void* AArticle, Cardinal ANumero) {
  const TXiRelationCours* Relations = GetBaseXiDor()->ChercherTable<TXiRelationCours>();
  auto& C = *static_cast<TypeCours*>(AArticle);
  C.Parente = Relations->ParenteDeCours(ANumero);
  C.NumeroCoursPere = Relations->CoursPere(ANumero);
  return true;
}

// ---------------------------------------------------------------------------------------------
// 3, 12, 13, 14, 22.

void TVerificateurDureeNulleDeCours::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (LireCoursVerifie(XiObj(), ANumero).Duree == 0) GenerationErreurStandard(u"Duree 0", ANumero, AErreur);
}

void TVerificateurCoursSansRessource::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* B = GetBaseXiDor();
  const TXiRelationCours* Relations = B ? B->ChercherTable<TXiRelationCours>() : nullptr;
  const TXiRelationCoursRessource* Liens = B ? B->ChercherTable<TXiRelationCoursRessource>() : nullptr;
  // Parenthood comes from the relations here, not from the field, so the answer does not depend on
  // check 2 having run. Fathers and children are passed over: the rule is for simple normal
  // courses.
  if (!Relations || !Liens || !EstNormal(LireCoursVerifie(XiObj(), ANumero)) ||
      Relations->ParenteDeCours(ANumero) != CoursSimple)
    return;
  if (Liens->NumerosRelationsDeCours(ANumero).empty()) GenerationErreurStandard(u"Cours sans ressource", ANumero, AErreur);
}

void TVerificateurConseilDeCours::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* B = GetBaseXiDor();
  const TXiConseilDeClasse* Conseils = B ? B->ChercherTable<TXiConseilDeClasse>() : nullptr;
  // GetNumeroConseilDeCours answering 0 is taken as no council for this course.
  if (Conseils && LireCoursVerifie(XiObj(), ANumero).StatutCours == ConseilDeClasse &&
      Conseils->GetNumeroConseilDeCours(ANumero) == 0)
    GenerationErreurStandard(u"ConseilDeClasse inexistant", ANumero, AErreur);
}

void TVerificateurCoursFilsNonPlace::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* B = GetBaseXiDor();
  const TParametresGrille* G = B ? B->Parametres<TParametresGrille>() : nullptr;
  const TypeCours C = LireCoursVerifie(XiObj(), ANumero);
  // A child's place is counted from the start of its father, so it has a value even when the
  // father is off the grid; any place from NONPLACE upwards is a fault.
  if (G && C.Parente == CoursFils && C.Place >= static_cast<Cardinal>(G->PlacesParSemaineComplete()))
    GenerationErreurStandard(u"Cours fils en place NONPLACE", ANumero, AErreur);
}

void TVerificateurEtatDeCoursSubstitut::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeCours C = LireCoursVerifie(XiObj(), ANumero);
  // A substitute takes the place of a course on given weeks, so one in state APoser or EnEchec is
  // an error, whereas a normal course may well be waiting to be placed.
  if (EstSubstitut(C) && !EstCoursPlace(C)) GenerationErreurStandard(u"Cours substitut non placé", ANumero, AErreur);
}

// ---------------------------------------------------------------------------------------------
// 4.

String TVerificateurNumeroCalendrierDeCours::Faute(Cardinal, const TypeCours& C, const TGrilleCours&) {
  const TXiCalendrier* Calendriers = GetBaseXiDor()->ChercherTable<TXiCalendrier>();
  // Calendar 0 is accepted just while the calendar table is empty. Once one calendar exists, a
  // normal course at 0 is looked up like any other number and is reported unless an article 0
  // exists.
  if (!EstNormal(C) || !Calendriers || (C.NumeroCalendrier == 0 && Calendriers->NombreArticles() == 0)) return {};
  return Calendriers->ArticleExiste(C.NumeroCalendrier) ? String() : String(u"NumeroCalendrier");
}

// Picks the lowest-numbered calendar compatible with the course: with calendars 7, 3 and 5 of
// which 5 and 7 fit, the course gets 5. When none fits, or the course queries are not available,
// it falls back to PremierCalendrier.
void TVerificateurNumeroCalendrierDeCours::CorrigerArticle(void* AArticle) {
  auto& C = *static_cast<TypeCours*>(AArticle);
  TBaseXiDor& B = *GetBaseXiDor();
  const TXiCalendrier* Calendriers = B.ChercherTable<TXiCalendrier>();
  const TRequetesCours* Requetes = B.Requetes<TRequetesCours>();
  // This form of correction receives the record without its number, which the compatibility query
  // needs, so the number is found again from Ident.
  const Cardinal Numero = XiObj()->NumeroDeIdent(C.Ident);
  TCardinalDynArray Numeros = Calendriers->ListeNumeros();
  // Sorting makes the choice independent of the order in which the table lists its numbers.
  std::sort(Numeros.begin(), Numeros.end());
  for (Cardinal K : Numeros)
    if (Requetes && Requetes->EstCoursCompatibleCalendrier(Numero, K)) {
      C.NumeroCalendrier = K;
      return;
    }
  C.NumeroCalendrier = Calendriers->PremierCalendrier();
}

// ---------------------------------------------------------------------------------------------
// 5, 6, 8, 9, 10.

String TVerificateurEtatDeCoursFils::Faute(Cardinal, const TypeCours& C, const TGrilleCours&) {
  // Concerns children that are not normal courses. A father that cannot be read is no fault of
  // this check, so the correction is reached with a father that was readable.
  if (C.Parente != CoursFils || EstNormal(C)) return {};
  TypeCours Pere{};
  if (!XiObj()->LireArticle(C.NumeroCoursPere, &Pere) || Pere.Etat == C.Etat) return {};
  return u"Etat de cours fils différent du père";
}

void TVerificateurEtatDeCoursFils::CorrigerArticle(void* AArticle) {
  auto& C = *static_cast<TypeCours*>(AArticle);
  const TypeCours Pere = LireCoursVerifie(XiObj(), C.NumeroCoursPere);
  C.Etat = Pere.Etat;
  // The father's state alone is not enough: a child that becomes unplaced must also lose its weeks
  // and its place, or state and position would contradict each other.
  if (!EstCoursPlace(C)) {
    C.DomaineCours = TypeDomaine(0);
    C.Place = Grille().NonPlace;
  }
}

String TVerificateurCoursPereSansFils::Faute(Cardinal, const TypeCours& C, const TGrilleCours&) {
  const TXiRelationCours* Relations = GetBaseXiDor()->ChercherTable<TXiRelationCours>();
  // The children are counted for NumeroCoursPere, not for the number of the course, so the result
  // rests on check 2 having aligned that field with the relations.
  if (!Relations || !EstNormal(C) || C.Parente != CoursPere || Relations->NombreDeCoursFils(C.NumeroCoursPere) > 0) return {};
  return u"Cours père sans fils";
}

// Turns the father into a simple course off the grid, in state EnEchec rather than the APoser of
// RetirerDeLaGrille. ModeRepartitionReel is not touched here: if it still holds a mode, check 18
// sees a course that is no longer a father and resets it.
void TVerificateurCoursPereSansFils::CorrigerArticle(void* AArticle) {
  auto& C = *static_cast<TypeCours*>(AArticle);
  C.Parente = CoursSimple;
  C.Place = Grille().NonPlace;
  C.Etat = EnEchec;
  C.DomaineCours = DomaineVide;
  C.ModeRepartition = TypeModeRepartition::Aucun;
  if (C.Periode != SemaineAB) C.Periode = SemaineQ;
}

// Its correction would widen the potential weeks to whole periods; the test accepts every course.
String TVerificateurDomainePotentielDeCours::Faute(Cardinal, const TypeCours&, const TGrilleCours&) { return {}; }
void TVerificateurDomainePotentielDeCours::CorrigerArticle(void*) {}

// An unplaced normal course must hold no week at all. DomainePotentiel, the weeks it could use, is
// not concerned.
String TVerificateurDomaineCoursDeCours::Faute(Cardinal, const TypeCours& C, const TGrilleCours&) {
  return EstNormal(C) && !EstCoursPlace(C) && C.DomaineCours.FValeur != 0 ? String(u"DomaineCours non vide") : String();
}
void TVerificateurDomaineCoursDeCours::CorrigerArticle(void* AArticle) {
  static_cast<TypeCours*>(AArticle)->DomaineCours = TypeDomaine(0);
}

// Children are excluded because their place is an offset inside the father and not a place of the
// week. The test is an inequality, so a place beyond NONPLACE is caught as well as one below it.
String TVerificateurNonPlaceDeCours::Faute(Cardinal, const TypeCours& C, const TGrilleCours& AGrille) {
  return EstNormal(C) && C.Parente != CoursFils && !EstCoursPlace(C) && C.Place != AGrille.NonPlace
             ? String(u"Place < NONPLACE pour état non placé")
             : String();
}
void TVerificateurNonPlaceDeCours::CorrigerArticle(void* AArticle) { static_cast<TypeCours*>(AArticle)->Place = Grille().NonPlace; }

// ---------------------------------------------------------------------------------------------
// 11.

String TVerificateurPeriodeEtDomaineDeCoursPlace::Faute(Cardinal, const TypeCours& C, const TGrilleCours&) {
  const TRequetesDomaines* Domaines = GetBaseXiDor()->Requetes<TRequetesDomaines>();
  // The open weeks are the weeks 1 to 52 that are not closed.
  if (!Domaines || !EstNormal(C) || C.Parente == CoursFils || !EstCoursPlace(C) ||
      !EstDomaineCommun(C.DomainePotentiel, Domaines->DomaineSemainesFermees()))
    return {};
  // Period Q is looked at first, so a course that also has an empty domain gets this text alone.
  // One correction cures both faults.
  if (C.Periode == SemaineQ) return u"Cours PeriodeQ et placé";
  return C.DomaineCours.FValeur == 0 ? String(u"Cours placé avec domaine vide") : String();
}

// Takes the whole family off the grid, since children cannot stay placed inside an unplaced
// father. The children are written at once by ModificationArticle; the course itself stays in
// AArticle for the caller to write.
void TVerificateurPeriodeEtDomaineDeCoursPlace::CorrigerArticle(void* AArticle) {
  auto& C = *static_cast<TypeCours*>(AArticle);
  RetirerPereEtFilsDeLaGrille(*static_cast<const TXiCours*>(XiObj()), XiObj()->NumeroDeIdent(C.Ident), C, Grille(),
                              [&](Cardinal N, TypeCours& AFils) { ModificationArticle(N, &AFils); });
}

// ---------------------------------------------------------------------------------------------
// 7.

void TVerificateurRessourcesDeCoursFils::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // This list is the hand-over to Corriger, which reads it without recomputing it. It is emptied
  // before the early returns so that nothing found on the previous course is left in it.
  FGenreNumeroErreurs.Vider();
  TBaseXiDor* B = GetBaseXiDor();
  const TXiRelationCoursRessource* Liens = B ? B->ChercherTable<TXiRelationCoursRessource>() : nullptr;
  const TXiPartieDeClasse* Parties = B ? B->ChercherTable<TXiPartieDeClasse>() : nullptr;
  const TRequetesCoursDeRessource* Requetes = B ? B->Requetes<TRequetesCoursDeRessource>() : nullptr;
  const TypeCours C = LireCoursVerifie(XiObj(), ANumero);
  if (!Liens || !Parties || !Requetes || !EstNormal(C) || C.Parente != CoursFils) return;
  const Cardinal Pere = C.NumeroCoursPere;
  const auto DuPere = [&](TypeGenreRessource AGenre, Cardinal ARessource) {
    return Requetes->RessourceEstDansCours(AGenre, ARessource, Pere, DomaineAnneeComplete);
  };
  for (const TypeGenreRessourceEtNumero& R :
       Liens->ListeRessourcesDeCours(ANumero, true, true, false, DomaineAnneeComplete).GetTableau()) {
    // Groups are never reported, whether or not the father has them; any other resource passes
    // when the father holds the very same one.
    if (R.Genre == Groupe || DuPere(R.Genre, R.Numero)) continue;
    // A part of a class is also covered by its whole class: if part 12 belongs to class 3 and the
    // father holds class 3, the child may hold part 12.
    if (R.Genre == PartieDivision && DuPere(qv::Classe, Parties->NumeroClasseDePartie(R.Numero))) continue;
    if (!FGenreNumeroErreurs.Contient(R)) FGenreNumeroErreurs.Ajouter(R);
  }
  if (FGenreNumeroErreurs.Count() > 0) GenerationErreurStandard(u"Cours fils avec ressources pas dans le père", ANumero, AErreur);
}

// Works on the resources that the last Tester left in FGenreNumeroErreurs, so it must follow a
// Tester of the same course. The first attempt mends through the course service; with any other
// value of NombreCorrections the child is deleted and the check stops.
void TVerificateurRessourcesDeCoursFils::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                  TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (AOptions.NombreCorrections != 1) {
    AOptions.SetArret(true);
    AErreur = SuppressionArticle(ANumero);
    return;
  }
  TBaseXiDor& B = *GetBaseXiDor();
  const TRequetesRessource* Ressources = B.Requetes<TRequetesRessource>();
  const TRequetesCoursDeRessource* Requetes = B.Requetes<TRequetesCoursDeRessource>();
  const TRef<IServiceCours> Service = GetServiceCours(B.Services());
  const Cardinal Pere = LireCoursVerifie(XiObj(), ANumero).NumeroCoursPere;
  bool Reussi = true;
  const bool Offert = AppelsCoursDansNiveau(B, [&] {
    for (const TypeGenreRessourceEtNumero& R : FGenreNumeroErreurs.GetTableau()) {
      // The father is taken off the grid before any resource changes. The child is read again on
      // each turn because the first Deposer can unplace it, after which the call is not repeated.
      if (EstCoursPlace(LireCoursVerifie(XiObj(), ANumero)) &&
          !DeposerSiPlacementOffert(B, *Service, Pere, DomaineAnneeComplete,
                                    TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles, cExtraireCoursDepose}))
        return false;
      // After one refusal the remaining resources are no longer changed, but the lambda still
      // answers true, so the changes already made are kept.
      if (!Reussi) continue;
      bool AssocieeDuPere = false;
      const TypeListeGenreRessourceEtNumero Associees = Ressources->RessourcesAssociees(
          R.Genre, R.Numero, false, false, R.Genre == PartieDivision, R.Genre == qv::Classe);
      // Looks for a resource of the father tied to R, such as the class of a part, which decides
      // the direction of the repair below.
      for (const TypeGenreRessourceEtNumero& A : Associees.GetTableau())
        if (Requetes->RessourceEstDansCours(A.Genre, A.Numero, Pere, DomaineAnneeComplete)) AssocieeDuPere = true;
      // When the father already holds an associated resource, R is withdrawn from the child
      // (R.Numero, then 0); otherwise R is added to the father (0, then R.Numero). Either way the
      // child ends up with nothing foreign to its father.
      const TypeRefus Refus = AssocieeDuPere
                                  ? Service->ModifierRessource(ANumero, R.Genre, R.Numero, 0, DomaineAnneeComplete, {})
                                  : Service->ModifierRessource(Pere, R.Genre, 0, R.Numero, DomaineAnneeComplete, {});
      Reussi = Refus.EstVide();
    }
    return true;
  });
  if (!Offert) {
    // Not offered: the child stays as it was and the check stops on it.
    GenerationErreurStandard(u"Cours fils avec ressources pas dans le père impossible", ANumero, AErreur);
    AOptions.Retester = false;
    AOptions.SetArret(true);
    return;
  }
  if (!Reussi) GenerationErreurStandard(u"Erreur à la correction TVerificateurRessourcesDeCoursFils", ANumero, AErreur);
  // A retest is asked for even after a refusal: if the fault is still there, a further correction,
  // its count no longer 1, deletes the child.
  AOptions.Retester = true;
}

// ---------------------------------------------------------------------------------------------
// 15.

void TVerificateurDepassementGrilleDeCours::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* B = GetBaseXiDor();
  const TParametresGrille* G = B ? B->Parametres<TParametresGrille>() : nullptr;
  const TypeCours C = LireCoursVerifie(XiObj(), ANumero);
  // The day length divides below, so a grid with zero or negative places per day has to leave
  // here.
  if (!G || G->PlacesParJour() <= 0 || !EstNormal(C)) return;
  const Cardinal ParJour = static_cast<Cardinal>(G->PlacesParJour());
  if (C.Parente == CoursFils) {
    TypeCours Pere{};
    // Place modulo the day is the offset from the father's start. A child at place 4 lasting 3
    // ends at 7, which overflows a father lasting 6; one lasting 2 ends exactly at 6 and is
    // accepted.
    if (XiObj()->LireArticle(C.NumeroCoursPere, &Pere) && Pere.Duree < C.Place % ParJour + C.Duree)
      GenerationErreurStandard(u"Cours fils débordant de son père", ANumero, AErreur);
  } else if (EstCoursPlace(C) && ParJour < C.Place % ParJour + C.Duree) {
    // With 20 places a day, a course at place 57 starts at 57 % 20 = 17; lasting 4 it would end at
    // 21, past the end of its day. An unplaced course has no meaningful start and is left to check
    // 24.
    GenerationErreurStandard(u"Cours débordant de la grille", ANumero, AErreur);
  }
}

// Relies on Tester having found grid parameters and a day of at least one place: neither is tested
// again before the modulo. It shortens the course where it can, and takes it off the grid with its
// siblings when it starts beyond its father.
bool TVerificateurDepassementGrilleDeCours::CorrigerArticleNumero(void* AArticle, Cardinal ANumero) {
  auto& C = *static_cast<TypeCours*>(AArticle);
  const TParametresGrille* G = GetBaseXiDor()->Parametres<TParametresGrille>();
  const Cardinal ParJour = static_cast<Cardinal>(G->PlacesParJour());
  const TGrilleCours Grille{ParJour, static_cast<Cardinal>(G->PlacesParSemaineComplete())};
  if (C.Parente != CoursFils) {
    // Cuts the course at the end of its day: at place 57 with 20 places a day it keeps 20 - 17 = 3
    // places. The result is at least 1, because the remainder is below the day length.
    C.Duree = ParJour - C.Place % ParJour;
    return true;
  }
  const TypeCours Pere = LireCoursVerifie(XiObj(), C.NumeroCoursPere);
  // The child starts inside its father, so it keeps what is left: at place 4 of a father lasting 6
  // it is cut to 2. The strict comparison rules out a duration of 0 and an unsigned subtraction
  // below zero.
  if (C.Place < Pere.Duree) {
    C.Duree = Pere.Duree - C.Place;
    return true;
  }
  // From here the child starts at or after the end of its father and cannot be shortened to fit.
  // With a father lasting a day or more nothing is changed and the answer is false.
  if (Pere.Duree >= ParJour) return false;
  // Every child of the father out of the grid, this one last, lasting one place.
  const auto* Cours = static_cast<const TXiCours*>(XiObj());
  // Siblings are written one by one with ModificationArticle, while the course under correction is
  // skipped: its changes belong in AArticle, and a second write would compete with the caller's.
  for (Cardinal F : Cours->NumerosCoursFils(C.NumeroCoursPere)) {
    if (F == ANumero) continue;
    TypeCours Frere = LireCoursVerifie(XiObj(), F);
    if (Frere.Parente != CoursFils || !EstNormal(Frere)) continue;
    RetirerDeLaGrille(Frere, Grille);
    ModificationArticle(F, &Frere);
  }
  C.Duree = 1;
  RetirerDeLaGrille(C, Grille);
  return true;
}

// ---------------------------------------------------------------------------------------------
// 16, 17, 18, 24, 25.

String TVerificateurChampsDeCoursFilsOuSimple::Faute(Cardinal, const TypeCours& C, const TGrilleCours&) {
  return C.Parente != CoursPere && C.InfosCours.Contient(TypeEnumereInfosCours{0}) ? String(u"InfosCours (pour cours fils ou simple)")
                                                                                    : String();
}
// Takes out this one element and leaves the rest of InfosCours as it was.
void TVerificateurChampsDeCoursFilsOuSimple::CorrigerArticle(void* AArticle) {
  static_cast<TypeCours*>(AArticle)->InfosCours.Exclure(TypeEnumereInfosCours{0});
}

// Whether co-teaching is possible is judged over the potential weeks, so an unplaced course is
// checked too. Without the course queries the flag is left unquestioned.
String TVerificateurCoenseignementDeCours::Faute(Cardinal ANumero, const TypeCours& C, const TGrilleCours&) {
  const TRequetesCours* Requetes = GetBaseXiDor()->Requetes<TRequetesCours>();
  return C.CoEnseignement && Requetes && !Requetes->EstCoEnseignementPossible(ANumero, C.DomainePotentiel)
             ? String(u"CoEnseignement")
             : String();
}
void TVerificateurCoenseignementDeCours::CorrigerArticle(void* AArticle) {
  static_cast<TypeCours*>(AArticle)->CoEnseignement = false;
}

// A father must have a real distribution mode and any other course must have none. Both sides are
// booleans, so equality is the fault: a father with Aucun gives true and true, a simple course
// with a mode gives false and false.
String TVerificateurModeRepartitionReelDeCours::Faute(Cardinal, const TypeCours& C, const TGrilleCours&) {
  const bool Aucun = C.ModeRepartitionReel == TypeModeRepartition::Aucun;
  return (C.Parente == CoursPere) == Aucun ? String(u"ModeRepartitionReel") : String();
}
// Rebuilds the mode from Parente alone, which must therefore be right by now. Co-teaching is
// cleared along with it, whatever it was.
void TVerificateurModeRepartitionReelDeCours::CorrigerArticle(void* AArticle) {
  auto& C = *static_cast<TypeCours*>(AArticle);
  C.ModeRepartitionReel = C.Parente == CoursPere ? TypeModeRepartition::Personnalise : TypeModeRepartition::Aucun;
  C.CoEnseignement = false;
}

// Completes check 15, which measures placed courses from their start in the day. An unplaced
// course has no start, so its whole duration is compared: 24 places in a day of 20 are reported
// and cut to 20, while exactly 20 pass.
String TVerificateurDureeDeCoursTropGrande::Faute(Cardinal, const TypeCours& C, const TGrilleCours& AGrille) {
  return EstNormal(C) && !EstCoursPlace(C) && C.Duree > AGrille.PlacesParJour ? String(u"Duree > Places Par Jour") : String();
}
void TVerificateurDureeDeCoursTropGrande::CorrigerArticle(void* AArticle) {
  static_cast<TypeCours*>(AArticle)->Duree = Grille().PlacesParJour;
}

// This lock goes with a position in the grid, so it may not stay on a course in another state than
// Impose or Pose. There is no test of status: substitutes are covered too.
String TVerificateurVerrouJauneSurCoursPlace::Faute(Cardinal, const TypeCours& C, const TGrilleCours&) {
  return C.VerrouJaune && !EstCoursPlace(C) ? String(u"Verrou jaune sur cours non placé") : String();
}
void TVerificateurVerrouJauneSurCoursPlace::CorrigerArticle(void* AArticle) {
  static_cast<TypeCours*>(AArticle)->VerrouJaune = false;
}

// ---------------------------------------------------------------------------------------------
// 19.

void TVerificateurNomDeGroupePreciseDeCours::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* B = GetBaseXiDor();
  const TXiRelationCoursRessource* Liens = B ? B->ChercherTable<TXiRelationCoursRessource>() : nullptr;
  // Fills FRelationsDupliquees with the links that share a group name. That list and FTexte are
  // kept for Corriger, which clears those links and reuses the text in its own error.
  if (!Liens || !Liens->RelationsAvecNomGroupeEnDouble(ANumero, FRelationsDupliquees)) return;
  std::vector<String> Noms;
  for (Cardinal N : FRelationsDupliquees.GetTableau()) {
    const String& Nom = Liens->Relation(N).NomGroupe;
    // Each name is quoted once in the message, in the order first met: links named G1, G1, G2 and
    // G2 give two names, although four links are held for correction.
    if (std::find(Noms.begin(), Noms.end(), Nom) == Noms.end()) Noms.push_back(Nom);
  }
  FTexte = u"Duplication de nom(s) de groupe précisé :";
  for (const String& Nom : Noms) FTexte += u" \"" + Nom + u"\"";
  GenerationErreurStandard(FTexte, ANumero, AErreur);
}

// Clears the duplicated names, then looks at whether the children can really share the father's
// time. If two of them collide, the father is turned into a simple course, being taken off the
// grid first if need be. It needs the findings of the preceding Tester on the same course.
void TVerificateurNomDeGroupePreciseDeCours::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                      TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor& B = *GetBaseXiDor();
  TXiRelationCoursRessource* Liens = B.ChercherTable<TXiRelationCoursRessource>();
  const auto* Cours = static_cast<const TXiCours*>(XiObj());
  bool Refuse = false;
  // The whole correction in one level: a father that cannot be made simple keeps its names too.
  const bool Offert = AppelsCoursDansNiveau(B, [&] {
    // The group names cleared through the link table (the resource-link service offers no
    // change of a link's precision).
    for (Cardinal N : FRelationsDupliquees.GetTableau()) {
      TypeRelationCoursRessource L{};
      if (!Liens->LireArticle(N, L)) continue;
      L.NomGroupe.clear();
      Liens->Modifier(N, &L);
    }
    // Children of weeks A, B or AB placed inside the father's duration, one mark per week and
    // place.
    TypeCours C = LireCoursVerifie(XiObj(), ANumero);
    // Weeks A and B are marked apart, so a child in A and another in B may share a place. In a
    // father lasting 4, one child in A and one in AB, both at place 2, meet on the A mark and
    // count as an overlap.
    std::vector<bool> MarquesA(C.Duree, false), MarquesB(C.Duree, false);
    bool Chevauchement = false;
    const auto Marquer = [&](std::vector<bool>& AMarques, Cardinal APlace) {
      Chevauchement = Chevauchement || AMarques[APlace];
      AMarques[APlace] = true;
    };
    for (Cardinal F : Cours->NumerosCoursFils(ANumero)) {
      if (F == ANumero) continue;
      const TypeCours Fils = LireCoursVerifie(XiObj(), F);
      // Besides leaving out children placed beyond the father, this keeps the index within the
      // marks, which number exactly C.Duree.
      if (Fils.Place >= C.Duree) continue;
      if (Fils.Periode == SemaineA || Fils.Periode == SemaineAB) Marquer(MarquesA, Fils.Place);
      if (Fils.Periode == SemaineB || Fils.Periode == SemaineAB) Marquer(MarquesB, Fils.Place);
    }
    // The overlap cannot be settled by the steps below, which apply to a father. The cleared names
    // are kept and the course is tested again.
    if (Chevauchement && C.Parente != CoursPere) {
      AOptions.Retester = true;
      return true;
    }
    AOptions.Retester = false;
    // Without an overlap, clearing the names was enough, and the answer true keeps that change.
    if (!Chevauchement) return true;
    const TRef<IServiceCours> Service = GetServiceCours(B.Services());
    // The direct conversion is tried first because it leaves the placing alone. Only when it is
    // refused does the code unplace the father, reset its period and try a second time.
    if (Service->CoursPereEnSimple(ANumero, false).EstVide()) return true;
    const TypeOptionsDeposeCours Options{cAutoriserDeposeVerrouilles};
    // Answering false undoes the cleared names as well, since they were changed in the same level.
    if (EstCoursPlace(C) && !DeposerSiPlacementOffert(B, *Service, ANumero, C.DomainePotentiel, Options)) return false;
    // Read again because Deposer may have altered the stored course; writing back the earlier copy
    // would restore its old placing.
    C = LireCoursVerifie(XiObj(), ANumero);
    // A father limited to week A or week B goes back to Q before the second attempt; AB and Q are
    // left as they are.
    if (C.Periode == SemaineA || C.Periode == SemaineB) {
      C.Periode = SemaineQ;
      GetServiceCoursDirect(B.Services())->ModifierSurModele(ANumero, C);
    }
    Refuse = !Service->CoursPereEnSimple(ANumero, false).EstVide();
    return true;
  });
  if (!Offert) {
    // Not offered: the course stays as it was.
    GenerationErreurStandard(FTexte + u" impossible", ANumero, AErreur);
    AOptions.Retester = false;
  } else if (Refuse) {
    AErreur = NouvelleErreur(Format(u"Suppression du mode de répartition impossible pour le cours numéro %d", {ANumero}));
  }
  // The check goes on just when the retest was asked for, that is, for an overlap on a course that
  // is not a father.
  if (!AOptions.Retester) AOptions.SetArret(true);
}

// ---------------------------------------------------------------------------------------------
// 20, 21, 23.

void TVerificateurPrecisionDeGroupeUnSeulProfesseur::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                            TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  FNumeroRelation = 0;
  TBaseXiDor* B = GetBaseXiDor();
  const TXiRelationCoursRessource* Liens = B ? B->ChercherTable<TXiRelationCoursRessource>() : nullptr;
  const TRequetesServiceGEP* GEP = B ? B->Requetes<TRequetesServiceGEP>() : nullptr;
  const TypeCours C = LireCoursVerifie(XiObj(), ANumero);
  if (!Liens || !GEP || !EstNormal(C) || C.Parente == CoursFils) return;
  // The teachers are those linked to the course named by NumeroCoursPere. With none or several, a
  // group name can be needed to tell them apart, so the rule applies to exactly one link.
  const TCardinalDynArray Professeurs = Liens->NumerosRelationsDeCoursEtGenre(C.NumeroCoursPere, Professeur);
  if (Professeurs.size() != 1) return;
  FNumeroRelation = Professeurs.front();
  TypeRelationCoursRessource L{};
  Liens->LireArticle(FNumeroRelation, L);
  // An empty name is always accepted, and so is the name that the GEP services give to this
  // course; anything else was entered apart from them and is reported.
  if (!L.NomGroupe.empty() && L.NomGroupe != GEP->NomGroupeGEPDeCours(ANumero))
    GenerationErreurStandard(u"Cours à un seul prof non fils avec une précision de Groupe non issue des services GEP", ANumero,
                             AErreur);
}

// The first attempt empties the group name on the link that Tester stored in FNumeroRelation. With
// any other value of NombreCorrections the course itself is deleted and the check stops.
void TVerificateurPrecisionDeGroupeUnSeulProfesseur::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                              TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  AOptions.Retester = false;
  if (AOptions.NombreCorrections != 1) {
    AErreur = SuppressionArticle(ANumero);
    AOptions.SetArret(true);
    return;
  }
  TXiRelationCoursRessource* Liens = GetBaseXiDor()->ChercherTable<TXiRelationCoursRessource>();
  try {
    TypeRelationCoursRessource L{};
    // Raised inside the try so that a link gone since the test ends in the same error as a refused
    // write, with Retester still false.
    if (!Liens->LireArticle(FNumeroRelation, L)) throw Exception(u"Article inexistant");
    L.NomGroupe.clear();
    Liens->Modifier(FNumeroRelation, &L);
    AOptions.Retester = true;
  } catch (const Exception&) {
    GenerationErreurStandard(u"Réparation cours pour vider NomGroupe impossible", ANumero, AErreur);
  }
}

// Each link of a substitute names a normal course and the weeks on which it is replaced; that
// course must be placed on those weeks, or there is nothing to replace.
void TVerificateurCoursNormalDeCoursSubstitut::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* B = GetBaseXiDor();
  const TXiRelationCoursSubstitut* Substitutions = B ? B->ChercherTable<TXiRelationCoursSubstitut>() : nullptr;
  const auto* Cours = static_cast<const TXiCours*>(XiObj());
  if (!Substitutions || !EstSubstitut(LireCoursVerifie(XiObj(), ANumero))) return;
  String Texte;
  for (Cardinal N : Substitutions->NumerosRelationsDeCoursSubstitut(ANumero)) {
    TypeRelationCoursSubstitut R{};
    // Each failing link overwrites the text, so a substitute with several faulty links gives one
    // error, about the last one met.
    if (Substitutions->LireArticle(N, R) && !Cours->EstPlaceSurDomaine(R.NumeroCoursNormal, R.Domaine))
      Texte = Format(u"Cours normal %d de substitut %d: pas annulable sur le domaine substitué", {R.NumeroCoursNormal, ANumero});
  }
  if (!Texte.empty()) GenerationErreurStandard(Texte, ANumero, AErreur);
}

// Identifiers must differ among the children of one father; the same value under another father is
// no fault. Sorting makes the message name the lowest-numbered sibling that clashes.
void TVerificateurIdentifiantCoursFils::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const auto* Cours = static_cast<const TXiCours*>(XiObj());
  const TypeCours C = LireCoursVerifie(XiObj(), ANumero);
  // Identifier 0, the one the correction gives, names no course.
  if (C.Parente != CoursFils || C.IdentifiantCours == 0) return;
  TCardinalDynArray Freres = Cours->NumerosCoursFils(C.NumeroCoursPere);
  std::sort(Freres.begin(), Freres.end());
  for (Cardinal F : Freres)
    if (F != ANumero && LireCoursVerifie(XiObj(), F).IdentifiantCours == C.IdentifiantCours) {
      GenerationErreurStandard(u"Frère de même identifiant (" + IntToStr(F) + u")", ANumero, AErreur);
      return;
    }
}

// One child gives up its identifier and the other keeps it: if 31 and 35 both bear 7 and 35 is
// corrected, 35 gets 0 and 31 is then alone with 7.
void TVerificateurIdentifiantCoursFils::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                 TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeCours C = LireCoursVerifie(XiObj(), ANumero);
  C.IdentifiantCours = 0;
  // The write goes through the low-level course service under AppelGarde; an answer of false
  // becomes an error on this course. Success or not, no retest follows and the check stops.
  if (!AppelGarde(&GetServiceCours_DirectBasNiveau,
                  [&](IServiceCours_DirectBasNiveau& S) { S.DoModifierCours(ANumero, C); }))
    GenerationErreurStandard(u"Erreur à la correction TVerificateurIdentifiantCoursFils", ANumero, AErreur);
  AOptions.Retester = false;
  AOptions.SetArret(true);
}

QV_VERIFICATEUR_TABLE(TVerificateurCours, TXiCours)

}  // namespace qv
