/*
 * Keeps the links between class parts consistent and symmetrical. After the reference correctors,
 * one test rejects a link whose parts come from two classes, and another demands that the link
 * from part 1 to part 2 be matched by one from part 2 to part 1 with equal flags. The second test
 * remembers what it found in its fields, and the repair step acts on them through the teaching
 * service, so a test must come right before its repair, for the same link.
 */
#include "verify/tables/VerificateurDor_RelationPartiesDeClasse.h"

#include <utility>

#include "school/services/teaching/ServiceRelationPartiesDeClasse.interface.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_RelationPartiesDeClasse.h"
#include "verify/tables/CorrecteursServices.h"

namespace qv {

namespace {

// Deletes through the service rather than directly in the table; the result of the guarded call is
// handed back to whoever runs the deletion.
const TSuppressionParService cSuppressionRelationPartiesDeClasse{
    u"Suppression du RelationPartiesDeClasse", u"Suppression impossible pour le RelationPartiesDeClasse", [](Cardinal N) {
      return AppelGarde(&GetServiceRelationPartiesDeClasse, [&](IServiceRelationPartiesDeClasse& S) { S.Supprimer(N); });
    }};

TypeRelationPartiesDeClasse LireLienParties(const TXiClientServeur_* AXi, Cardinal ANumero) {
  // Starts from a zeroed record, so the fields are defined even if the read fills nothing.
  TypeRelationPartiesDeClasse L{};
  AXi->LireArticle(ANumero, &L);
  return L;
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationPartiesDeClasse_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {Supprime(u"NumeroPartie1"), Supprime(u"NumeroPartie2")};
  return cCorrecteurs;
}

void TVerificateurRelationPartiesDeClasse::AjouterVerificateurs() {
  TVerificateurRelationPartiesDeClasse_Base::AjouterVerificateurs();
  // The class test is registered before the reciprocal one, so that a link across two classes is
  // met by the deleting test before the one that would create its mirror.
  AjouterVerificationArticle(std::make_unique<TVerificateurClasseDesPartiesDeRelationPartiesDeClasse>());
  AjouterVerificationArticle(std::make_unique<TVerificateurReciproqueDeRelationPartiesDeClasse>());
}

void TVerificateurClasseDesPartiesDeRelationPartiesDeClasse::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                    TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiPartieDeClasse* Parties = Base ? Base->ChercherTable<TXiPartieDeClasse>() : nullptr;
  if (!Parties) return;
  const TypeRelationPartiesDeClasse L = LireLienParties(XiObj(), ANumero);
  // Only the classes of the two parts are compared: parts 3 and 5 both of class 2 pass, while
  // parts of classes 2 and 4 raise the error.
  if (Parties->NumeroClasseDePartie(L.NumeroPartie1) != Parties->NumeroClasseDePartie(L.NumeroPartie2))
    AErreur = NouvelleErreur(
        u"NumeroPartie1 et NumeroPartie2 ne sont pas issues de la même classe pour la RelationPartiesDeClasse numéro " +
        IntToStr(ANumero));
}

TVerificateurReciproqueDeRelationPartiesDeClasse::TVerificateurReciproqueDeRelationPartiesDeClasse()
    : TVerificationArticleDorReparationSinonSuppression(cSuppressionRelationPartiesDeClasse) {}

void TVerificateurReciproqueDeRelationPartiesDeClasse::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                              TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const auto* Liens = static_cast<const TXiRelationPartiesDeClasse*>(XiObj());
  const TypeRelationPartiesDeClasse L = LireLienParties(XiObj(), ANumero);
  // The parts are given in swapped order: for a link 3 to 5 this looks for 5 to 3, and 0 means
  // there is none.
  FNumeroReciproque = Liens->GetNumeroRelationParties(L.NumeroPartie2, L.NumeroPartie1);
  // Reset on each test, as the same object serves many links and an old difference would make the
  // repair change a flag wrongly.
  FObligatoireDiffere = FCreationManuelleDiffere = false;
  TypeRelationPartiesDeClasse R{};
  if (FNumeroReciproque != 0 && Liens->LireArticle(FNumeroReciproque, R)) {
    FObligatoireDiffere = R.Obligatoire != L.Obligatoire;
    FCreationManuelleDiffere = R.CreationManuelle != L.CreationManuelle;
  }
  if (FNumeroReciproque == 0 || FObligatoireDiffere || FCreationManuelleDiffere)
    AErreur = NouvelleErreur(u"Erreur de réciprocité pour la RelationPartiesDeClasse numéro " + IntToStr(ANumero));
}

// The tested link is the model and its mirror is changed. If link 7 is mandatory and its mirror 8
// is not, 8 becomes mandatory, and a later test of 8 finds both equal. Of two links that differ,
// the one tested first therefore decides.
String TVerificateurReciproqueDeRelationPartiesDeClasse::Reparer(Cardinal ANumero) {
  const TypeRelationPartiesDeClasse L = LireLienParties(XiObj(), ANumero);
  AppelGarde(&GetServiceRelationPartiesDeClasse, [&](IServiceRelationPartiesDeClasse& S) {
    if (FNumeroReciproque != 0) {
      if (FObligatoireDiffere) S.ModifierObligatoire(FNumeroReciproque, L.Obligatoire);
      if (FCreationManuelleDiffere) S.ModifierCreationManuelle(FNumeroReciproque, L.CreationManuelle);
    } else {
      // Copying the whole link and swapping only the parts gives the new mirror the same two
      // flags, so the next test finds nothing to report.
      TypeRelationPartiesDeClasse Reciproque = L;
      std::swap(Reciproque.NumeroPartie1, Reciproque.NumeroPartie2);
      Cardinal Cree = 0;
      S.CreerSurModele(Reciproque, Cree);
    }
  });
  return u"Correction réciprocité pour le RelationPartiesDeClasse numéro " + IntToStr(ANumero);
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationPartiesDeClasse, TXiRelationPartiesDeClasse)

}  // namespace qv
