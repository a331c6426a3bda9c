/*
 * Checks forecast subject lines from the side of the tables that refer to them: the line is looked
 * up among the services and the forecast teachers, and an empty answer is the error. A line
 * without service is left to the deletion of its check's base class, while a line without teacher
 * goes to Reparer, which creates the record through the teachers' service. Both tests stay silent
 * when the table they need is absent.
 */
#include "verify/tables/VerificateurDor_AlignementMatierePrevisionnel.h"

#include "school/tables/timetable/Requetes_Previsionnels.h"
#include "school/tables/teaching/TableDor_AlignementMatierePrevisionnel.h"
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurAlignementMatierePrevisionnel_Base::CorrecteursReferences()
    const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroMatiere"),
      Supprime(u"NumeroAlignementPrev"),
  };
  return cCorrecteurs;
}

void TVerificateurAlignementMatierePrevisionnel::AjouterVerificateurs() {
  TVerificateurAlignementMatierePrevisionnel_Base::AjouterVerificateurs();
  // Registered ahead of the teacher check, whose repair adds a record to the line instead of
  // removing the line.
  AjouterVerificationArticle(std::make_unique<TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel>());
  AjouterVerificationArticle(std::make_unique<TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel>());
}

void TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel::Tester(Cardinal ANumero,
                                                                               TOptionsVerificationArticle&,
                                                                               TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const auto* Services = Base ? Base->ChercherTable<TXiServicePrevisionnel>() : nullptr;
  // A missing table gives no verdict: a line is a ghost when the table is there and lists no
  // service for it.
  if (Services && Services->NumerosDeAlignementMatiere(ANumero).empty())
    GenerationErreurStandard(u"AlignementMatierePrevisionnel fantôme", ANumero, AErreur);
}

void TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel::Tester(Cardinal ANumero,
                                                                                TOptionsVerificationArticle&,
                                                                                TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const auto* Besoins = Base ? Base->ChercherTable<TXiProfesseurPrevisionnel>() : nullptr;
  if (Besoins && Besoins->NumerosDeAlignementMatiere(ANumero).empty())
    AErreur = NouvelleErreur(u"Pas de ProfesseurPrevisionnel pour l'AlignementMatierePrevisionnel numéro = " + IntToStr(ANumero));
}

String TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel::Reparer(Cardinal ANumero,
                                                                                   TOptionsVerificationArticle&) {
  TBaseXiDor* Base = GetBaseXiDor();
  const auto* Requetes = Base ? Base->Requetes<TRequetesPrevisionnels>() : nullptr;
  // The course falls back to 0 when the queries are absent or the line no longer exists, so
  // CoursDeAlignementMatiere is not asked about a deleted line.
  const Cardinal Cours = Requetes && XiObj()->ArticleExiste(ANumero) ? Requetes->CoursDeAlignementMatiere(ANumero) : 0;
  // The lambda captures the line and its course by reference, so it has to run before Reparer
  // returns; the number of the new record comes back through ACree.
  CreationPrevisionnelle<TXiProfesseurPrevisionnel>(Base, &GetServiceProfesseurPrevisionnel,
                                                    [&](IServiceProfesseurPrevisionnel& S, Cardinal& ACree) {
                                                      S.Creer(ANumero, Cours, 0, ACree);
                                                    });
  return u"Correction Ajout ProfesseurPrevisionnel pour l'AlignementMatierePrevisionnel numéro = " + IntToStr(ANumero);
}

QV_VERIFICATEUR_TABLE(TVerificateurAlignementMatierePrevisionnel, TXiAlignementMatierePrevisionnel)

}  // namespace qv
