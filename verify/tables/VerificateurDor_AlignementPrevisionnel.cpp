/*
 * Checks forecast alignments against the courses and services that use them. The two coherence
 * checks act on an alignment of exactly one service and modify its record; the two usage checks
 * look for an alignment without course or without service and leave the deletion to their base
 * class. ServicesDAlignementPrevisionnel is the lookup common to three of the four. The subject
 * check carries its finding from Tester to CorrigerArticle in FNumeroMatiere, so a correction must
 * follow the test of the same article.
 */
#include "verify/tables/VerificateurDor_AlignementPrevisionnel.h"

#include "core/base/Chaines.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_AlignementPrevisionnel.h"
#include "school/tables/teaching/TableDor_CoursPrevisionnel.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"

namespace qv {

namespace {

// Gives the replacement for a lost subject and is passed by address to ParDefaut; the result is 0
// when the database has no subjects table.
Cardinal MatiereParDefautDAlignement(TBaseXiDor& ABase) {
  const auto* T = ABase.ChercherTable<TXiMatiere>();
  return T ? T->NumeroMatiereVide() : 0;
}

// The services of the alignment, ascending.
TypeEnsembleCardinal ServicesDAlignementPrevisionnel(TBaseXiDor* ABase, Cardinal AAlignement) {
  const auto* Services = ABase ? ABase->ChercherTable<TXiServicePrevisionnel>() : nullptr;
  return Services ? Services->NumerosDeAlignement(AAlignement) : TypeEnsembleCardinal();
}

String NumeroDAlignement(Cardinal ANumero) { return u" Numéro = " + IntToStr(ANumero); }

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurAlignementPrevisionnel_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      ParDefaut(u"NumeroMatiere", &MatiereParDefautDAlignement),
  };
  return cCorrecteurs;
}

void TVerificateurAlignementPrevisionnel::AjouterVerificateurs() {
  TVerificateurAlignementPrevisionnel_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurCoherenceMatiereDAlignementPrevisionnel>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCoherenceCouleurDAlignementPrevisionnel>());
  AjouterVerificationArticle(std::make_unique<TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel>());
  AjouterVerificationArticle(std::make_unique<TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel>());
}

void TVerificateurCoherenceMatiereDAlignementPrevisionnel::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                  TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Reset so that a subject found for the previous article cannot be written into this one.
  FNumeroMatiere = 0;
  TBaseXiDor* Base = GetBaseXiDor();
  const TypeEnsembleCardinal Services = ServicesDAlignementPrevisionnel(Base, ANumero);
  TypeAlignementPrevisionnel A{};
  TypeServicePrevisionnel S{};
  // The empty set is tested first: a null database yields no services, so Base is not dereferenced
  // in that case. Element 0 is the lowest service number, the set being ascending.
  if (Services.Count() == 0 || !XiObj()->LireArticle(ANumero, &A) ||
      !Base->Table<TXiServicePrevisionnel>()->LireArticle(Services.GetElement(0), S))
    return;
  FNumeroMatiere = S.NumeroMatiere;
  // Several services may have different subjects, so the alignment then keeps its own. With a
  // single service of subject 12, an alignment of subject 5 is reported and the correction writes
  // 12; a second service would silence the check.
  if (Services.Count() == 1 && A.NumeroMatiere != FNumeroMatiere)
    AErreur = NouvelleErreur(u"NumeroMatiere <> du service previsionnel pour le AlignementPrevisionnel" + NumeroDAlignement(ANumero));
}

void TVerificateurCoherenceMatiereDAlignementPrevisionnel::CorrigerArticle(void* AArticle) {
  static_cast<TypeAlignementPrevisionnel*>(AArticle)->NumeroMatiere = FNumeroMatiere;
}

void TVerificateurCoherenceCouleurDAlignementPrevisionnel::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                  TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeAlignementPrevisionnel A{};
  // No service and two or more both leave here, so an alignment shared by several services keeps
  // its colour.
  if (!XiObj()->LireArticle(ANumero, &A) || ServicesDAlignementPrevisionnel(GetBaseXiDor(), ANumero).Count() != 1) return;
  if (A.Couleur != TXiAlignementPrevisionnel::CouleurIndefinie())
    AErreur = NouvelleErreur(u"Couleur incorrect pour le AlignementPrevisionnel" + NumeroDAlignement(ANumero));
}

void TVerificateurCoherenceCouleurDAlignementPrevisionnel::CorrigerArticle(void* AArticle) {
  static_cast<TypeAlignementPrevisionnel*>(AArticle)->Couleur = TXiAlignementPrevisionnel::CouleurIndefinie();
}

void TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel::Tester(Cardinal ANumero,
                                                                                 TOptionsVerificationArticle&,
                                                                                 TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const auto* Cours = Base ? Base->ChercherTable<TXiCoursPrevisionnel>() : nullptr;
  // Asks the courses which of them name this alignment; without a courses table nothing is
  // reported.
  if (Cours && Cours->NumerosDeAlignementPrev(ANumero).empty())
    AErreur = NouvelleErreur(u"AlignementPrevisionnel fantôme (utilisé par aucun cours prévisionnel)" +
                             NumeroDAlignement(ANumero));
}

void TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel::Tester(Cardinal ANumero,
                                                                                   TOptionsVerificationArticle&,
                                                                                   TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (ServicesDAlignementPrevisionnel(GetBaseXiDor(), ANumero).Count() == 0)
    AErreur = NouvelleErreur(u"AlignementPrevisionnel fantôme (utilisé par aucun service prévisionnel)" +
                             NumeroDAlignement(ANumero));
}

QV_VERIFICATEUR_TABLE(TVerificateurAlignementPrevisionnel, TXiAlignementPrevisionnel)

}  // namespace qv
