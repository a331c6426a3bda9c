/*
 * Checks that each test has its links to the services it counts in, and creates those that are
 * missing. The check first gathers the unlinked services into a list held by the verification
 * object, then reports how many there are. The correction works from that list alone, without
 * computing it again, so it has to follow a check of the same test. A lost service is left to the
 * reference corrector, which is registered first.
 */
#include "verify/tables/VerificateurDor_Devoir.h"

#include "core/base/Format.h"
#include "school/services/assessment/ServiceRelationDevoirService.interface.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "store/ExceptionsNet.h"

namespace qv {

namespace {

// The built-in grading period a new link of a service of a class with this marking takes.
TypeGenrePeriodeNotation GenrePeriodeDeNotation(TypeGenreNotation AGenre) {
  // Aucun, which Corriger passes when the class is not found, takes the default branch like every
  // marking other than the two named, and so gives pnTrimestre1.
  switch (AGenre) {
    case Semestrielle: return pnSemestre1;
    case Annuelle: return pnAnnuelle;
    default: return pnTrimestre1;
  }
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurDevoir_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroService"),
  };
  return cCorrecteurs;
}

void TVerificateurDevoir::AjouterVerificateurs() {
  TVerificateurDevoir_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurRelationsDevoirServiceDeDevoir>());
}

void TVerificateurRelationsDevoirServiceDeDevoir::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                         TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Cleared before any early return, so a test that cannot be checked never inherits the services
  // of the previous one.
  FListeServicesSansRelationsDevoirService.clear();
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiService* Services = Base ? Base->Table<TXiService>() : nullptr;
  const TXiRelationDevoirService* Liens = Base ? Base->Table<TXiRelationDevoirService>() : nullptr;
  if (!Services || !Liens) return;
  TypeDevoir D{};
  XiObj()->LireArticle(ANumero, &D);
  if (!Services->ArticleExiste(D.NumeroService)) return;  // the reference's own corrector
  // A service without class is replaced by its children and is not itself looked up. With children
  // 12 and 15 and a link for 12 only, the list becomes {15} and the message counts 1.
  if (Services->EstServiceSansClasse(D.NumeroService)) {
    for (const Cardinal Fils : Services->GetListeServicesFils(D.NumeroService))
      if (Liens->GetNumeroRelation(ANumero, Fils) == 0) FListeServicesSansRelationsDevoirService.push_back(Fils);
  } else if (Liens->GetNumeroRelation(ANumero, D.NumeroService) == 0) {
    FListeServicesSansRelationsDevoirService.push_back(D.NumeroService);
  }
  if (!FListeServicesSansRelationsDevoirService.empty())
    AErreur = NouvelleErreur(Format(u"%d RelationsDevoirService manquantes",
                                    {Integer(FListeServicesSansRelationsDevoirService.size())}));
}

void TVerificateurRelationsDevoirServiceDeDevoir::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                           TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Set before the tables are looked up, so the stop holds even when one is absent and no link is
  // made.
  AOptions.SetArret(true);
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiService* Services = Base ? Base->Table<TXiService>() : nullptr;
  const TXiClasse* Classes = Base ? Base->Table<TXiClasse>() : nullptr;
  const TXiPeriodeNotation* Periodes = Base ? Base->Table<TXiPeriodeNotation>() : nullptr;
  if (!Services || !Classes || !Periodes) return;
  for (const Cardinal Service : FListeServicesSansRelationsDevoirService) {
    // A service that no longer exists gives class 0, and a class that is not found gives the
    // marking Aucun, so a period is still looked up.
    const Cardinal Classe = Services->ArticleExiste(Service) ? Services->Lire(Service).NumeroClasse : 0;
    const TypeGenreNotation Genre = Classes->ArticleExiste(Classe) ? Classes->Lire(Classe).GenreNotation : Aucun;
    const Cardinal Periode = Periodes->GetNumeroPeriodePredefinie(GenrePeriodeDeNotation(Genre));
    // One guarded call for each service, with the period worked out for its own class: two
    // children of different classes can receive different periods.
    AppelGarde(&GetServiceRelationDevoirService, [&](IServiceRelationDevoirService& S) {
      Cardinal Cree = 0;
      S.AffecterDevoirAuService(ANumero, Service, Periode, 0, Cree);
    });
  }
}

QV_VERIFICATEUR_TABLE(TVerificateurDevoir, TXiDevoir)

}  // namespace qv
