/*
 * Verifies the groups in two stages: lost references are cleared by the declared correctors, then
 * four checks cover the contract, the two names and the linked class parts. The contract and
 * linked-parts checks keep in a field what their test found, and their correction reads it, so a
 * correction must follow the test of the same group on the same object. Names, components and
 * courses are changed through guarded service calls, whereas the contract is written straight into
 * the record. The linked-parts check can also be run alone over a whole base.
 */
#include "verify/tables/VerificateurDor_Groupe.h"

#include "core/objets/Domaine.h"
#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/services/teaching/I_ServiceCoursVlt.h"
#include "school/services/teaching/ServiceRelationGroupeComposante.interface.h"
#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "school/tables/timetable/Requetes_Contrat.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/teaching/TableDor_RelationPartiesDeClasse.h"
#include "verify/tables/CorrecteursServices.h"
#include "verify/tables/VerificateurDor_Eleve.h"
#include "verify/tables/VerificationReparationSinonSuppression.h"

namespace qv {

namespace {

// Returns the record by value without passing on the result of the read, so callers must hold the
// number of an existing group.
TypeGroupe LireGroupeVerifie(TXiClientServeur_* AXi, Cardinal ANumero) {
  TypeGroupe G{};
  AXi->LireArticle(ANumero, &G);
  return G;
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurGroupe_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroNiveau"),
      Efface(u"NumeroContrat"),
      Efface(u"NumeroGroupeGEP"),
  };
  return cCorrecteurs;
}

void TVerificateurGroupe::VerifierLiensPartiesDeGroupe(TBaseXi* ABaseXi, TRef<IErreur>& AErreurMere,
                                                       TCardinalDynArray* AGroupeConcernes) {
  // Without a base or a groups' table there is nothing to verify, and AErreurMere is left
  // untouched.
  TXiClientServeur_* Table = ABaseXi ? ABaseXi->ChercherTable<TXiGroupe>() : nullptr;
  if (!Table) return;
  // Kept under its concrete type until the list is set, because the vector only knows the base
  // type. The list is not owned and must outlive the correction run.
  auto Verification = std::make_unique<TVerificateurLiensPartiesDeGroupe>();
  Verification->TableauGroupeConcernes = AGroupeConcernes;
  std::vector<std::unique_ptr<TVerificationUnitaire>> Verifications;
  Verifications.push_back(std::move(Verification));
  TVerificateurTable::CorrigerUnitaire<TVerificateurGroupe>(ABaseXi, Table, AErreurMere, std::move(Verifications));
}

void TVerificateurGroupe::AjouterVerificateurs() {
  TVerificateurGroupe_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurValiditeContratDeGroupe>());
  AjouterVerificationArticle(std::make_unique<TVerificateurClesUniquesNomKRTSansTrimDeGroupe>());
  AjouterVerificationArticle(std::make_unique<TVerificateurClesUniquesNomVELTRACSansTrimDeGroupe>());
  // Registered this way, the check keeps its null TableauGroupeConcernes, so an ordinary
  // verification records no group.
  AjouterVerificationArticle(std::make_unique<TVerificateurLiensPartiesDeGroupe>());
}

// ---------------------------------------------------------------------------------------------

void TVerificateurValiditeContratDeGroupe::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const TRequetesContrat* Requetes = Base ? Base->Requetes<TRequetesContrat>() : nullptr;
  const TXiContrat* Contrats = Base ? Base->ChercherTable<TXiContrat>() : nullptr;
  if (!Requetes || !Contrats) return;
  // Starts from the default contract, which the query below may replace with the one the
  // components call for. The query must stay first in the condition, since the second comparison
  // reads what it left. With default 1, a group on contract 3 is reported if the query yields 4,
  // but not if it yields 1.
  FNumeroContrat = Contrats->NumeroContratParDefaut();
  if (!Requetes->EstContratDeGroupeCoherent(ANumero, FNumeroContrat) &&
      FNumeroContrat != Contrats->NumeroContratParDefaut())
    AErreur = NouvelleErreur(u"NumeroContrat incorrect vis à vis des composants du groupe numéro " + IntToStr(ANumero));
}

void TVerificateurValiditeContratDeGroupe::CorrigerArticle(void* AArticle) {
  // Writes the contract retained by the last test, so it is only meaningful right after that test
  // reported this same group.
  static_cast<TypeGroupe*>(AArticle)->NumeroContrat = FNumeroContrat;
}

// ---------------------------------------------------------------------------------------------

String TVerificateurClesUniquesNomSansTrimDeGroupe::Nom(Cardinal ANumero) const {
  // The flag fixed at construction picks the name here, the index in Existe and the service call
  // in Reparer; the three must agree, or one name would be checked against the other's values.
  const TypeGroupe G = LireGroupeVerifie(XiObj(), ANumero);
  return FNomKRT ? G.NomKRT : G.NomVELTRAC;
}

bool TVerificateurClesUniquesNomSansTrimDeGroupe::Existe(const String& ANom) const {
  const auto* Groupes = static_cast<const TXiGroupe*>(XiObj());
  return (FNomKRT ? Groupes->ChercherParNomKRT(ANom) : Groupes->ChercherParNom(ANom)) != 0;
}

void TVerificateurClesUniquesNomSansTrimDeGroupe::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                         TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const String N = Nom(ANumero);
  if (!ContientEspacesVerification(N)) return;
  const String Debut = String(FNomKRT ? u"Le NomKRT" : u"Le NomVELTRAC") + u" du groupe numéro " + IntToStr(ANumero);
  // Both cases are errors and get the same repair; the search for the stripped name only chooses
  // the wording.
  AErreur = NouvelleErreur(Debut + (Existe(SupprimerEspacesVerification(N)) ? u" existe déjà sans espace" : u" contient des espaces"));
}

String TVerificateurClesUniquesNomSansTrimDeGroupe::Reparer(Cardinal ANumero) {
  // The stripped name is tried first, then numbered suffixes. If "3A " is to be repaired while
  // "3A" and "3A_1" are taken, the group becomes "3A_2".
  const String N = NomLibreVerification(SupprimerEspacesVerification(Nom(ANumero)), 98,
                                        [&](const String& ANom) { return Existe(ANom); });
  AppelGarde(&GetServiceGroupe, [&](IServiceGroupe& S) {
    if (FNomKRT) S.ModifierNomKRT(ANumero, N);
    else S.ModifierNomVELTRAC(ANumero, N);
  });
  return String(FNomKRT ? u"Correction NomKRT" : u"Correction NomVELTRAC") + u" pour groupe numéro " + IntToStr(ANumero);
}

// ---------------------------------------------------------------------------------------------

void TVerificateurLiensPartiesDeGroupe::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // The same object tests one group after another, so parts found for the previous group must go
  // before any early return.
  FPartiesAVirer.clear();
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiRelationGroupeComposante* Composantes = Base ? Base->ChercherTable<TXiRelationGroupeComposante>() : nullptr;
  const TXiRelationPartiesDeClasse* Liens = Base ? Base->ChercherTable<TXiRelationPartiesDeClasse>() : nullptr;
  if (!Composantes || !Liens) return;
  TCardinalDynArray Restantes = Composantes->NumerosPartiesDeGroupe(ANumero);
  std::sort(Restantes.begin(), Restantes.end());
  // The loop runs over a copy because Restantes shrinks at each turn.
  const TCardinalDynArray Parties = Restantes;
  for (Cardinal X : Parties) {
    // Each part is compared only with those still remaining, which are higher-numbered thanks to
    // the sort. With parts 12, 15 and 20 and links 12-15 and 15-20, part 12 is listed for 15, then
    // 15 for 20, and 20 stays. The highest part is never listed, so the group is not emptied by
    // this check.
    for (Cardinal Y : Restantes)
      if (Y != X && Liens->GetNumeroRelationParties(X, Y) != 0) {
        FPartiesAVirer.push_back(X);
        break;
      }
    // Removed whether it was linked or not, so a pair is examined once and only its lower part is
    // taken out.
    Restantes.erase(std::find(Restantes.begin(), Restantes.end(), X));
  }
  if (!FPartiesAVirer.empty())
    AErreur = NouvelleErreur(
        Format(u"Présence de partie liées pour le groupe %d (nom=%s)", {ANumero, LireGroupeVerifie(XiObj(), ANumero).NomKRT}));
}

void TVerificateurLiensPartiesDeGroupe::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                 TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // A second passage means the links survived the first correction; stopping here prevents an
  // endless cycle of test and repair.
  if (AOptions.NombreCorrections != 1) {
    AOptions.SetArret(true);
    return;
  }
  // The base and the components' table are used without a null check: the test lists parts only
  // when it found both, so this method must not be called without it.
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiRelationGroupeComposante* Composantes = Base->ChercherTable<TXiRelationGroupeComposante>();
  const TXiRelationCoursRessource* Liens = Base->ChercherTable<TXiRelationCoursRessource>();
  const TXiCours* Cours = Base->ChercherTable<TXiCours>();
  for (Cardinal X : FPartiesAVirer) {
    // The relation is looked up again by group and part; zero means the part is no longer a
    // component, and its courses are then left alone too.
    const Cardinal Lien = Composantes->ChercherRelation(ANumero, PartieDivision, X);
    if (Lien == 0) continue;
    AppelGarde(&GetServiceRelationGroupeComposante, [&](IServiceRelationGroupeComposante& S) { S.Supprimer(Lien); });
    if (!Liens || !Cours) continue;
    // These are the courses of the group, not those of the part: the part is withdrawn only where
    // it came in through this group.
    for (Cardinal C : Liens->CoursDeRessource(ANumero, Groupe)) {
      TypeCours Lu{};
      // Unreadable courses and those of another status keep the part.
      if (!Cours->LireArticle(C, Lu) || Lu.StatutCours != EnseignementNormal) continue;
      AppelGarde(&GetServiceCours, [&](IServiceCours& S) {
        S.ModifierRessource(C, PartieDivision, X, 0, DomaineAnneeComplete, TypeOptionsModifRessource{});
      });
    }
  }
  const String Nom = LireGroupeVerifie(XiObj(), ANumero).NomKRT;
  AErreur = NouvelleErreur(Format(u"Correction parties liées pour le groupe %d (nom=%s)", {ANumero, Nom}));
  // Later passages return earlier, so a run adds the group at most once.
  if (TableauGroupeConcernes) TableauGroupeConcernes->push_back(ANumero);
  AOptions.Retester = true;
}

QV_VERIFICATEUR_TABLE(TVerificateurGroupe, TXiGroupe)

}  // namespace qv
