/*
 * Checks forecast class structures for their services, their number of structures and their
 * grouping. Each Tester reads the row afresh and only sets an error; the count and grouping checks
 * then repair through Reparer, which calls the structures' service and returns the text to report,
 * while the first check has no Reparer here and relies on its deleting base class. The checks run
 * as a set through AjouterVerificateurs, or the count check alone through the static method.
 */
#include "verify/tables/VerificateurDor_StructureClassePrev.h"

#include "school/tables/timetable/Requetes_Previsionnels.h"
#include "school/tables/timetable/TableDor_RelationStructureServiceClassePrev.h"
#include "school/tables/timetable/TableDor_StructureClassePrev.h"

namespace qv {

namespace {

// Shared by the no-service check and the grouping check, so both see the same links; the set is
// empty when the structure has none.
TypeEnsembleCardinal ServicesDeStructureClassePrev(TBaseXiDor* ABase, Cardinal AStructure) {
  const auto* Liens = ABase ? ABase->ChercherTable<TXiRelationStructureServiceClassePrev>() : nullptr;
  return Liens ? Liens->ServicesDeStructure(AStructure) : TypeEnsembleCardinal();
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurStructureClassePrev_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroDiscipline"),
  };
  return cCorrecteurs;
}

void TVerificateurStructureClassePrev::AjouterVerificateurs() {
  // Kept first: without this call the override would drop what the base class registers.
  TVerificateurStructureClassePrev_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurServiceStructureClassePrev>());
  AjouterVerificationArticle(std::make_unique<TVerificateurNbStructuresDedStructureClassePrev>());
  AjouterVerificationArticle(std::make_unique<TVerificateurRegroupementStructureClassePrev>());
}

// Builds a list holding just the count check and hands its ownership over; without a base nothing
// is run or reported.
void TVerificateurStructureClassePrev::VerifierNbStructuresDedStructureClassePrev(TBaseXiDor* ABaseXi,
                                                                                  TRef<IErreur>& AErreurMere) {
  if (!ABaseXi) return;
  std::vector<std::unique_ptr<TVerificationUnitaire>> V;
  V.push_back(std::make_unique<TVerificateurNbStructuresDedStructureClassePrev>());
  TVerificateurTable::CorrigerUnitaire<TVerificateurStructureClassePrev>(ABaseXi, ABaseXi->Table<TXiStructureClassePrev>(),
                                                                         AErreurMere, std::move(V));
}

void TVerificateurServiceStructureClassePrev::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // One linked service is enough to pass; whether several go together is left to the grouping
  // check.
  if (ServicesDeStructureClassePrev(GetBaseXiDor(), ANumero).Count() == 0)
    AErreur = NouvelleErreur(u"Aucun service prev associé à la StructureClassePrev  numéro " + IntToStr(ANumero));
}

void TVerificateurNbStructuresDedStructureClassePrev::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                             TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeStructureClassePrev S{};
  // Only the split genre is held to a count: a gdpDedoublee structure with 1 or 3 structures is an
  // error, while a gdpReduite one with 3 passes.
  if (XiObj()->LireArticle(ANumero, &S) && S.GenreDuree == gdpDedoublee && S.NombreStructures != 2)
    AErreur = NouvelleErreur(u"La structure dedoublée n'a pas 2 structures pour la StructureClassePrev  numéro " +
                             IntToStr(ANumero));
}

String TVerificateurNbStructuresDedStructureClassePrev::Reparer(Cardinal ANumero, TOptionsVerificationArticle&) {
  // Writes 2 because it is the one value Tester accepts for a split structure; the two must change
  // together.
  AppelGarde(&GetServiceStructureClassePrev, [&](IServiceStructureClassePrev& S) { S.ModifierNombreStructures(ANumero, 2); });
  return u"Correction nb. strucures ded. pour la StructureClassePrev numéro " + IntToStr(ANumero);
}

void TVerificateurRegroupementStructureClassePrev::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                          TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const auto* Requetes = Base ? Base->Requetes<TRequetesPrevisionnels>() : nullptr;
  TypeStructureClassePrev S{};
  if (!Requetes || !XiObj()->LireArticle(ANumero, &S)) return;
  const TypeEnsembleCardinal Services = ServicesDeStructureClassePrev(Base, ANumero);
  // A single service has nothing to be grouped with, so the rule is asked only from two services
  // on, and for the structure's own duration genre.
  if (Services.Count() > 1 && !Requetes->ServicesRegroupables(Services.GetTableau(), S.GenreDuree))
    AErreur = NouvelleErreur(u"Incohérence dans le regroupement pour la StructureClassePrev numéro " + IntToStr(ANumero));
}

String TVerificateurRegroupementStructureClassePrev::Reparer(Cardinal ANumero, TOptionsVerificationArticle&) {
  // The structure itself is kept and only its grouping removed; the guarded call's result chooses
  // between the two texts.
  const bool Fait = AppelGarde(&GetServiceStructureClassePrev,
                               [&](IServiceStructureClassePrev& S) { S.SupprimerLeRegroupement(ANumero); });
  return (Fait ? u"Suppression du regroupement pour la StructureClassePrev numéro  "
               : u"Echec de la correction du regroupement pour la StructureClassePrev numéro  ") +
         IntToStr(ANumero);
}

QV_VERIFICATEUR_TABLE(TVerificateurStructureClassePrev, TXiStructureClassePrev)

}  // namespace qv
