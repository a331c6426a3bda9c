/*
 * Checks and repairs subject-pair constraints in three layers: broken references, then the
 * presence of a matching mirror record, then fields filled in on a kind that has no use for them.
 * The last layer shares one two-stage correction, which resets the field through the service and
 * deletes the constraint if the fault comes back; the derived checks supply only the test, the
 * reset and the wording. Those field checks can also run alone, without the mirror check.
 */
#include "verify/tables/VerificateurDor_ContrainteMatiereClasse.h"

#include "core/base/Chaines.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceContrainteMatiereClasse.interface.h"
#include "school/tables/timetable/TableDor_ContrainteMatiereClasse.h"
#include "store/ExceptionsNet.h"

namespace qv {

namespace {

TypeContrainteMatiereClasse LireContrainte(TXiClientServeur_* AXi, Cardinal ANumero) {
  TypeContrainteMatiereClasse C{};
  AXi->LireArticle(ANumero, &C);
  return C;
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurContrainteMatiereClasse_Base::CorrecteursReferences() const {
  // Static storage is required: the returned span only points at this array.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroClasse"),
      Supprime(u"NumeroMatiere1"),
      Supprime(u"NumeroMatiere2"),
  };
  return cCorrecteurs;
}

void TVerificateurContrainteMatiereClasse::AjouterVerificateurs() {
  TVerificateurContrainteMatiereClasse_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurSymetriqueDeContrainteMatiereClasse>());
  AjouterVerificationArticle(std::make_unique<TVerificateurContrainteMatiereClasseMaxHeuresNull>());
  AjouterVerificationArticle(std::make_unique<TVerificateurContrainteMatiereClasseAucuneSuccessionImposee>());
}

// Passes CorrigerUnitaire a list holding only the two field checks, the mirror check left out. A
// null base, or a base without this table, leaves AErreurMere as it was.
void TVerificateurContrainteMatiereClasse::VerifierMaxHeuresNullEtGenreSuccessionAucune(TBaseXi* ABaseXi,
                                                                                       TRef<IErreur>& AErreurMere) {
  TXiClientServeur_* Table = ABaseXi ? ABaseXi->ChercherTable<TXiContrainteMatiereClasse>() : nullptr;
  if (!Table) return;
  std::vector<std::unique_ptr<TVerificationUnitaire>> Verifications;
  Verifications.push_back(std::make_unique<TVerificateurContrainteMatiereClasseMaxHeuresNull>());
  Verifications.push_back(std::make_unique<TVerificateurContrainteMatiereClasseAucuneSuccessionImposee>());
  TVerificateurTable::CorrigerUnitaire<TVerificateurContrainteMatiereClasse>(ABaseXi, Table, AErreurMere,
                                                                            std::move(Verifications));
}

void TVerificateurSymetriqueDeContrainteMatiereClasse::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                              TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeContrainteMatiereClasse C = LireContrainte(XiObj(), ANumero);
  // Two kinds depend on the order of the subjects, and a subject paired with itself is its own
  // mirror, so none of these needs a second record.
  if (C.NumeroMatiere1 == C.NumeroMatiere2 || C.Incompatibilite == SuccessionInterdite || C.Incompatibilite == OrdreHebdo)
    return;
  const auto* Contraintes = static_cast<const TXiContrainteMatiereClasse*>(XiObj());
  Cardinal Miroir = 0;
  bool Correcte = Contraintes->ChercherSymetrique(C, Miroir);
  // The mirror is read only once it has been found, since Miroir means nothing otherwise. Three
  // kinds are matched on existence alone; for the others the hours must agree too, so 2 on one
  // side and 3 on the other is an error.
  if (Correcte && C.Incompatibilite != MemeDemiJournee && C.Incompatibilite != MemeJournee &&
      C.Incompatibilite != DeuxJours)
    Correcte = LireContrainte(XiObj(), Miroir).MaxHeures == C.MaxHeures;
  if (!Correcte)
    AErreur = NouvelleErreur(u"Contrainte symétrique incorrect pour le ContrainteMatiereClasse numéro " + IntToStr(ANumero));
}

void TVerificationChampInutileDeContrainteMatiereClasse::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                                  TRef<IErreur>& AErreur) {
  if (AOptions.NombreCorrections == 1) {
    // Remettre runs first, as an argument, so the text reports whether the service accepted the
    // value. Retester is requested in both cases: a refused change fails the test again and then
    // reaches the deletion below, where NombreCorrections is no longer 1.
    AErreur = NouvelleErreur(TexteCorrection(Remettre(ANumero), ANumero));
    AOptions.Retester = true;
    return;
  }
  AOptions.SetArret(true);
  // Fait only selects the wording; the stop has already been set and holds even when the deletion
  // is refused.
  const bool Fait = AppelGarde(&GetServiceContrainteMatiereClasse,
                               [&](IServiceContrainteMatiereClasse& S) { S.Supprimer(ANumero, true); });
  AErreur = NouvelleErreur((Fait ? u"Suppression ContrainteMatiereClasse numéro "
                                 : u"Suppression Impossible ContrainteMatiereClasse numéro ") +
                           IntToStr(ANumero));
}

void TVerificateurContrainteMatiereClasseMaxHeuresNull::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                               TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeContrainteMatiereClasse C = LireContrainte(XiObj(), ANumero);
  // Only the two kinds that cap hours may hold a non-zero value: 3 with MaxHJournee passes, 3 with
  // MemeJournee is reported.
  if (C.MaxHeures != 0 && C.Incompatibilite != MaxHDemiJournee && C.Incompatibilite != MaxHJournee)
    AErreur = NouvelleErreur(u"ContrainteMatiereClasse avec MaxHeures sur contrainte de type non horaire numéro " +
                             IntToStr(ANumero));
}

// Writes 0, the value Tester accepts for any kind, so an accepted change passes the retest.
bool TVerificateurContrainteMatiereClasseMaxHeuresNull::Remettre(Cardinal ANumero) {
  return AppelGarde(&GetServiceContrainteMatiereClasse,
                    [&](IServiceContrainteMatiereClasse& S) { S.ModifierMaxHeures(ANumero, 0); });
}

String TVerificateurContrainteMatiereClasseMaxHeuresNull::TexteCorrection(bool AFaite, Cardinal ANumero) const {
  return (AFaite ? u"Correction MaxHeure pour la ContrainteMatiereClasse numéro "
                 : u"Correction impossible de MaxHeure pour ContrainteMatiereClasse numéro ") +
         IntToStr(ANumero);
}

void TVerificateurContrainteMatiereClasseAucuneSuccessionImposee::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                         TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeContrainteMatiereClasse C = LireContrainte(XiObj(), ANumero);
  // gsiAucune passes on any kind, SuccessionImposee included; any other genre requires
  // SuccessionImposee.
  if (C.GenreSuccessionImposee != gsiAucune && C.Incompatibilite != SuccessionImposee)
    AErreur = NouvelleErreur(
        u"ContrainteMatiereClasse avec GenreSuccessionImposee sur contrainte de type non SuccessionImposee numéro " +
        IntToStr(ANumero));
}

bool TVerificateurContrainteMatiereClasseAucuneSuccessionImposee::Remettre(Cardinal ANumero) {
  return AppelGarde(&GetServiceContrainteMatiereClasse,
                    [&](IServiceContrainteMatiereClasse& S) { S.ModifierGenreSuccessionImposee(ANumero, gsiAucune); });
}

String TVerificateurContrainteMatiereClasseAucuneSuccessionImposee::TexteCorrection(bool AFaite, Cardinal ANumero) const {
  return (AFaite ? u"Correction GenreSuccessionImposee pour la ContrainteMatiereClasse numéro "
                 : u"Correction impossible de GenreSuccessionImposee pour ContrainteMatiereClasse numéro ") +
         IntToStr(ANumero);
}

QV_VERIFICATEUR_TABLE(TVerificateurContrainteMatiereClasse, TXiContrainteMatiereClasse)

}  // namespace qv
