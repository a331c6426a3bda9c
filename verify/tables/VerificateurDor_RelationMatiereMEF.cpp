/*
 * Verifies and repairs the subjects in curricula. After the reference rules come four article
 * checks: kinship, durations, forecast structures and forecast services. Each has a Tester, which
 * reports through AErreur, and a Reparer, which makes its changes through the services and returns
 * the text describing them. The two coherence checks keep what Tester found in fields that Reparer
 * then uses, so the two must run in turn on the same relation. All four share one deletion, also
 * done by service, for repairs that do not hold.
 */
#include "verify/tables/VerificateurDor_RelationMatiereMEF.h"

#include "school/services/timetable/I_ServiceRelationMatiereMEF.h"
#include "school/services/timetable/ServiceRelationStructureMatiereMEF.interface.h"
#include "school/services/teaching/ServiceServicePrevisionnel.interface.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/timetable/Requetes_RelationMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationRelationsMatiereMEF.h"
#include "school/tables/teaching/TableDor_RelationServicePrevisionnelMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationStructureMatiereMEF.h"
#include "verify/tables/CorrecteursServices.h"

namespace qv {

// Shared by the four checks of this table, each passing it to its base constructor; the two texts
// tell of a deletion and of one that proved impossible.
const TSuppressionParService cSuppressionRelationMatiereMEF{
    u"Suppression de la RelationMatiereMEF", u"Suppression impossible pour la RelationMatiereMEF", [](Cardinal N) {
      return AppelGarde(&GetServiceRelationMatiereMEF, [&](IServiceRelationMatiereMEF& S) { S.Supprimer(N); });
    }};

namespace {

Cardinal PonderationParDefautMEF(TBaseXiDor& ABase) {
  // The main weighting replaces a lost one; without the weighting table the answer is 0.
  const auto* T = ABase.ChercherTable<TXiPonderation>();
  return T ? T->NumeroPonderationPrincipale() : 0;
}

TypeRelationMatiereMEF LireRelationMatiereMEF(const TXiClientServeur_* AXi, Cardinal ANumero) {
  TypeRelationMatiereMEF R{};
  AXi->LireArticle(ANumero, &R);
  return R;
}

// The six durations, in field order, each with its change.
using TModificationDuree = void (IServiceRelationMatiereMEF::*)(Cardinal, TypeDuree);
// Pairs the field that Tester reads with the service method that Reparer calls, so that a duration
// is tested and reset from the same entry.
struct TDureeRelation {
  TypeDuree TypeRelationMatiereMEF::*Champ;
  TModificationDuree Modifier;
};
// A duration missing from this table would be neither tested nor reset.
constexpr TDureeRelation cDurees[] = {
    {&TypeRelationMatiereMEF::DureeMinimum, &IServiceRelationMatiereMEF::ModifierDureeMinimum},
    {&TypeRelationMatiereMEF::DureeMaximum, &IServiceRelationMatiereMEF::ModifierDureeMaximum},
    {&TypeRelationMatiereMEF::DureeDedoublee, &IServiceRelationMatiereMEF::ModifierDureeDedoublee},
    {&TypeRelationMatiereMEF::DureeClasseEtablissement, &IServiceRelationMatiereMEF::ModifierDureeClasseEtablissement},
    {&TypeRelationMatiereMEF::DureeDedoubleeEtablissement,
     &IServiceRelationMatiereMEF::ModifierDureeDedoubleeEtablissement},
    {&TypeRelationMatiereMEF::DureeReduiteEtablissement, &IServiceRelationMatiereMEF::ModifierDureeReduiteEtablissement},
};

// At least 0 and less than three days.
bool DureeRelationValide(const TypeDuree& ADuree) { return ADuree.ComparerReel(0.0) >= 0 && ADuree.ComparerReel(3.0) < 0; }

const TXiRelationRelationsMatiereMEF* LiensMatiereMEF(TBaseXiDor* ABase) {
  return ABase ? ABase->ChercherTable<TXiRelationRelationsMatiereMEF>() : nullptr;
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationMatiereMEF_Base::CorrecteursReferences() const {
  // Only the weighting is replaced, by the main one, and the discipline cleared; a lost mother
  // relation, subject or curriculum deletes the row.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroRelationMere"),
      Supprime(u"NumeroMatiere"),
      Supprime(u"NumeroMEF"),
      ParDefaut(u"NumeroPonderation", &PonderationParDefautMEF),
      Efface(u"NumeroDiscipline"),
  };
  return cCorrecteurs;
}

void TVerificateurRelationMatiereMEF::VerifierCoherenceRelationServicePrevisionnelMatiereMEFAvant15013(
    TBaseXi* ABaseXi, TRef<IErreur>& AErreurMere) {
  TXiClientServeur_* Table = ABaseXi ? ABaseXi->ChercherTable<TXiRelationMatiereMEF>() : nullptr;
  if (!Table) return;
  // The list holds the one check wanted and is moved into the call, so it must not be used
  // afterwards.
  std::vector<std::unique_ptr<TVerificationUnitaire>> Verifications;
  Verifications.push_back(std::make_unique<TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF>());
  TVerificateurTable::CorrigerUnitaire<TVerificateurRelationMatiereMEF>(ABaseXi, Table, AErreurMere,
                                                                        std::move(Verifications));
}

void TVerificateurRelationMatiereMEF::AjouterVerificateurs() {
  TVerificateurRelationMatiereMEF_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurParenteRelationMatiereMEF>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDureesRelationMatiereMEF>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCoherenceRelationStructureMatiereMEF>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF>());
}

// ---------------------------------------------------------------------------------------------

void TVerificateurParenteRelationMatiereMEF::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TXiRelationRelationsMatiereMEF* L = LiensMatiereMEF(GetBaseXiDor());
  // A relation that is its own mother passes at once, with or without daughters.
  if (!L || LireRelationMatiereMEF(XiObj(), ANumero).NumeroRelationMere == ANumero) return;
  // Past this point the relation does not name itself as its mother. Relation 8 under mother 5 is
  // wrong if it has daughters itself, and also if no link row lists it as a daughter; it passes
  // with no daughters and an existing link.
  if (L->NombreDeFilles(ANumero) > 0)
    AErreur = NouvelleErreur(u"RelationMatiereMEF avec filles et non mère pour la RelationMatiereMEF numéro " +
                             IntToStr(ANumero));
  else if (!L->ArticleExiste(L->ChercherParFille(ANumero)))
    AErreur = NouvelleErreur(u"RelationMatiereMEF ni mère ni fille numéro " + IntToStr(ANumero));
}

String TVerificateurParenteRelationMatiereMEF::Reparer(Cardinal ANumero) {
  // Both kinds of error get the same cure: once the relation is its own mother, Tester passes it
  // at once.
  AppelGarde(&GetServiceRelationMatiereMEF, [&](IServiceRelationMatiereMEF& S) { S.ModifierRelationMere(ANumero, ANumero); });
  const TXiRelationRelationsMatiereMEF* L = LiensMatiereMEF(GetBaseXiDor());
  // A link still listing it as a daughter would contradict its new state, so it is removed; 0 or a
  // number that names no row is skipped.
  const Cardinal Lien = L ? L->ChercherParFille(ANumero) : 0;
  if (Lien != 0 && L->ArticleExiste(Lien))
    AppelGarde(&GetServiceRelationRelationsMatiereMEF, [&](IServiceRelationRelationsMatiereMEF& S) { S.Supprimer(Lien); });
  return u"Correction RelationMere pour la RelationMatiereMEF numéro " + IntToStr(ANumero);
}

// ---------------------------------------------------------------------------------------------

void TVerificateurDureesRelationMatiereMEF::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeRelationMatiereMEF R = LireRelationMatiereMEF(XiObj(), ANumero);
  // One bad duration is enough: the first ends the loop, so a relation gets a single error however
  // many are wrong.
  for (const TDureeRelation& D : cDurees)
    if (!DureeRelationValide(R.*D.Champ)) {
      AErreur = NouvelleErreur(u"Au moins une durée suspecte incorrecte pour la relationMatiereMEF numéro " +
                               IntToStr(ANumero));
      return;
    }
}

String TVerificateurDureesRelationMatiereMEF::Reparer(Cardinal ANumero) {
  const TypeRelationMatiereMEF R = LireRelationMatiereMEF(XiObj(), ANumero);
  // Tester keeps no list of the bad durations, so they are all tested again and only those out of
  // range are reset: with 0.5 and 3.0, the 0.5 stays and the 3.0 becomes an empty duration.
  for (const TDureeRelation& D : cDurees)
    if (!DureeRelationValide(R.*D.Champ))
      AppelGarde(&GetServiceRelationMatiereMEF, [&](IServiceRelationMatiereMEF& S) { (S.*D.Modifier)(ANumero, TypeDuree{}); });
  return u"Correction Duree pour le RelationMatiereMEF numéro " + IntToStr(ANumero);
}

// ---------------------------------------------------------------------------------------------

void TVerificateurCoherenceRelationStructureMatiereMEF::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                               TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const TRequetesRelationMatiereMEF* Requetes = Base ? Base->Requetes<TRequetesRelationMatiereMEF>() : nullptr;
  const TXiRelationStructureMatiereMEF* Structures = Base ? Base->ChercherTable<TXiRelationStructureMatiereMEF>() : nullptr;
  if (!Requetes || !Structures) return;
  // Both answers are kept for Reparer, which reads them instead of asking again.
  FUtilisable = Requetes->EstRelationAStructurer(ANumero);
  FLiens = Structures->NumerosDeRelationMatiereMEF(ANumero);
  // Use and structures must go together: structures without use or use without structures raise an
  // error, and the other two combinations pass.
  if (!FUtilisable && !FLiens.empty())
    AErreur = NouvelleErreur(u"Incohérence, RelationMatiereMEF avec RelationsStructureMatiereMEF pour la RelationMatiereMEF "
                             u"numéro " +
                             IntToStr(ANumero));
  else if (FUtilisable && FLiens.empty())
    AErreur = NouvelleErreur(u"Incohérence, RelationMatiereMEF sans RelationsStructureMatiereMEF pour la RelationMatiereMEF "
                             u"numéro " +
                             IntToStr(ANumero));
}

String TVerificateurCoherenceRelationStructureMatiereMEF::Reparer(Cardinal ANumero) {
  if (!FUtilisable) {
    AppelGardeTableau(&GetServiceRelationStructureMatiereMEF, FLiens,
                      [](IServiceRelationStructureMatiereMEF& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
                        return S.DetacherStructuresTableau(A, O);
                      });
    return u"Correction suppression RelationsStructureMatiereMEF pour la RelationMatiereMEF numéro " + IntToStr(ANumero);
  }
  // Reached when the relation can be used but had no structures; they are asked for under three
  // kinds of duration, and created if needed.
  AppelGarde(&GetServiceRelationMatiereMEF, [&](IServiceRelationMatiereMEF& S) {
    S.CreerSiNecessaireStructurePRVPourDureesDuGenre(ANumero, TypeGenresDureePrev{gdpClasse, gdpDedoublee, gdpReduite});
  });
  return u"Correction creation RelationsStructureMatiereMEF pour la RelationMatiereMEF numéro " + IntToStr(ANumero);
}

// ---------------------------------------------------------------------------------------------

void TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                         TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Emptied before any early return, so that Reparer does not delete the services of a relation
  // tested earlier.
  FServicesPrev.clear();
  TBaseXiDor* Base = GetBaseXiDor();
  const auto* Liaisons = Base ? Base->ChercherTable<TXiRelationServicePrevisionnelMatiereMEF>() : nullptr;
  const TXiRelationRelationsMatiereMEF* L = LiensMatiereMEF(Base);
  if (!Liaisons || !L) return;
  // The numbers kept are those of the services, not of the link rows, since the services are what
  // Reparer deletes.
  for (Cardinal N : Liaisons->NumerosDeRelationMatiereMEF(ANumero)) {
    TypeRelationServicePrevisionnelMatiereMEF R{};
    if (Liaisons->LireArticle(N, R)) FServicesPrev.push_back(R.NumeroServicePrev);
  }
  TypeRelationMatiereMEF R{};
  // Forecast services are accepted only on a relation that can be read, is not deactivated and has
  // no daughters. With two services and one daughter the relation is in error, and both services
  // are put up for deletion.
  const bool Valide = XiObj()->LireArticle(ANumero, &R) && !R.Desactivee && L->NombreDeFilles(ANumero) == 0;
  if (!FServicesPrev.empty() && !Valide)
    AErreur = NouvelleErreur(u"Incohérence, RelationMatiereMEF avec RelationsServiceMatiereMEF (et servicePrev) pour la "
                             u"RelationMatiereMEF numéro " +
                             IntToStr(ANumero));
}

String TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF::Reparer(Cardinal ANumero) {
  // Only the services are named to the delete call; the relation's own record is not modified
  // here.
  AppelGardeTableau(&GetServiceServicePrevisionnel, FServicesPrev,
                    [](IServiceServicePrevisionnel& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
                      return S.SupprimerTableau(A, O);
                    });
  return u"Correction suppression ServicePrevisionnel et RelationsServiceMatiereMEF pour la RelationMatiereMEF numéro " +
         IntToStr(ANumero);
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationMatiereMEF, TXiRelationMatiereMEF)

}  // namespace qv
