/*
 * Checks forecast needs of two kinds, told apart by NumeroAlignementMatiere: zero marks a father,
 * whose duration must equal the sum of its descendants', and non-zero a need tied to a line, whose
 * duration must equal that of the line's courses. The two duration checks keep the expected value
 * in a field that Tester computes and Reparer writes through the service, so Reparer is only right
 * after Tester on the same article and the same object. The checks for fathers without descendants
 * and for doubles only report in their Tester, with no value to hand on.
 */
#include "verify/tables/VerificateurDor_ProfesseurPrevisionnel.h"

#include "school/tables/timetable/Requetes_Previsionnels.h"
#include "school/tables/teaching/TableDor_AlignementMatierePrevisionnel.h"
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.h"
#include "school/tables/people/TableDor_RelationProfesseurPrevisionnel.h"

namespace qv {

namespace {

// A need without alignment line whose descendants are none.
bool EstBesoinPereSansFils(TBaseXiDor* ABase, const TXiClientServeur_* ABesoins, Cardinal ANumero) {
  TypeProfesseurPrevisionnel P{};
  // A missing base or an unreadable article answers false, so neither is taken for a father
  // without descendants and no error follows from it.
  if (!ABase || !ABesoins->LireArticle(ANumero, &P) || P.NumeroAlignementMatiere != 0) return false;
  return ABase->Table<TXiRelationProfesseurPrevisionnel>()->FilsDescendants(ANumero).Count() == 0;
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurProfesseurPrevisionnel_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroAlignementMatiere"),
      Efface(u"NumeroProfSouhaite"),
      Efface(u"NumeroProfPropose"),
      Efface(u"NumeroDiscipline"),
  };
  return cCorrecteurs;
}

void TVerificateurProfesseurPrevisionnel::AjouterVerificateurs() {
  TVerificateurProfesseurPrevisionnel_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurRegroupementDeProfesseurPrevisionnel>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDureeDeProfesseurPrevisionnel>());
  AjouterVerificationArticle(std::make_unique<TVerificateurRelationDeProfesseurPrevisionnelPere>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDureePereDeProfesseurPrevisionnel>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDoublonDeProfesseurPrevisionnel>());
}

void TVerificateurRegroupementDeProfesseurPrevisionnel::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                               TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (EstBesoinPereSansFils(GetBaseXiDor(), XiObj(), ANumero))
    AErreur = NouvelleErreur(u"ProfesseurPrevisionnel père fantôme (utilisé dans aucune relation) numéro " + IntToStr(ANumero));
}

void TVerificateurDureeDeProfesseurPrevisionnel::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                        TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Emptied on entry, so an article that leaves early cannot hand Reparer the duration of the one
  // tested before.
  FDureeCoursPrev = TypeDuree{};
  TBaseXiDor* Base = GetBaseXiDor();
  const auto* Requetes = Base ? Base->Requetes<TRequetesPrevisionnels>() : nullptr;
  TypeProfesseurPrevisionnel P{};
  // Fathers are left to the descendants' check, and a need whose line no longer exists to the
  // corrector of NumeroAlignementMatiere; without a line there is no course duration to compare.
  if (!Requetes || !XiObj()->LireArticle(ANumero, &P) || P.NumeroAlignementMatiere == 0 ||
      !Base->Table<TXiAlignementMatierePrevisionnel>()->ArticleExiste(P.NumeroAlignementMatiere))
    return;
  FDureeCoursPrev = Requetes->DureeHebdomadaireCours(Requetes->CoursDeAlignementMatiere(P.NumeroAlignementMatiere), true);
  if (!(P.Duree == FDureeCoursPrev))
    AErreur = NouvelleErreur(u"La durée ProfesseurPrevisionnel ne correspond pas à la durée de son CoursPrevisionnel numéro " +
                             IntToStr(ANumero));
}

String TVerificateurDureeDeProfesseurPrevisionnel::Reparer(Cardinal ANumero, TOptionsVerificationArticle&) {
  // Writes the duration the last Tester stored, without reading the courses again.
  AppelGarde(&GetServiceProfesseurPrevisionnel,
             [&](IServiceProfesseurPrevisionnel& S) { S.InitialiserDuree(ANumero, FDureeCoursPrev); });
  return u"Correction durée du ProfesseurPrevisionnel numéro " + IntToStr(ANumero);
}

void TVerificateurRelationDeProfesseurPrevisionnelPere::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                               TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Shares its condition with TVerificateurRegroupementDeProfesseurPrevisionnel, so a change to
  // EstBesoinPereSansFils alters both checks.
  if (EstBesoinPereSansFils(GetBaseXiDor(), XiObj(), ANumero))
    AErreur = NouvelleErreur(u"Pas de Fils pour le ProfesseurPrevisionnel père numéro " + IntToStr(ANumero));
}

void TVerificateurDureePereDeProfesseurPrevisionnel::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                            TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  FDureeTotalFils = TypeDuree{};
  TBaseXiDor* Base = GetBaseXiDor();
  TypeProfesseurPrevisionnel P{};
  if (!Base || !XiObj()->LireArticle(ANumero, &P) || P.NumeroAlignementMatiere != 0) return;
  for (const Cardinal F : Base->Table<TXiRelationProfesseurPrevisionnel>()->FilsDescendants(ANumero).GetTableau()) {
    TypeProfesseurPrevisionnel Fils{};
    // The total starts from an empty duration and an unreadable descendant adds nothing:
    // descendants of 2 h and 1 h give 3 h, so a father holding 4 h is reported and Reparer brings
    // it to 3 h.
    if (XiObj()->LireArticle(F, &Fils)) FDureeTotalFils = FDureeTotalFils + Fils.Duree;
  }
  if (!(P.Duree == FDureeTotalFils))
    AErreur = NouvelleErreur(
        u"La durée ProfesseurPrevisionnel père ne correspond pas à la durée totale de ses fils numéro " + IntToStr(ANumero));
}

String TVerificateurDureePereDeProfesseurPrevisionnel::Reparer(Cardinal ANumero, TOptionsVerificationArticle&) {
  AppelGarde(&GetServiceProfesseurPrevisionnel,
             [&](IServiceProfesseurPrevisionnel& S) { S.InitialiserDuree(ANumero, FDureeTotalFils); });
  return u"Correction durée du ProfesseurPrevisionnel père numéro " + IntToStr(ANumero);
}

void TVerificateurDoublonDeProfesseurPrevisionnel::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                          TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const auto* Besoins = static_cast<const TXiProfesseurPrevisionnel*>(XiObj());
  TypeProfesseurPrevisionnel P{};
  // Zero means no line or no wanted teacher; letting it through would make needs that merely lack
  // one look like doubles.
  if (!Besoins->LireArticle(ANumero, P) || P.NumeroAlignementMatiere == 0 || P.NumeroProfSouhaite == 0) return;
  for (const Cardinal N : Besoins->NumerosDeProfSouhaite(P.NumeroProfSouhaite)) {
    if (N == ANumero) continue;
    TypeProfesseurPrevisionnel Autre{};
    if (Besoins->LireArticle(N, Autre) && Autre.NumeroAlignementMatiere == P.NumeroAlignementMatiere) {
      AErreur = NouvelleErreur(
          u"Doublon de professeur prévisionnel, prof souhaité (renseigné) déjà présent pour l'alignement matière numéro " +
          IntToStr(ANumero));
      return;
    }
  }
}

QV_VERIFICATEUR_TABLE(TVerificateurProfesseurPrevisionnel, TXiProfesseurPrevisionnel)

}  // namespace qv
