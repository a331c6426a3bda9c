/*
 * Keeps the links between tests and services consistent, in three steps registered in order. The
 * references are put right first, a lost main period being replaced through the links' service
 * rather than cleared. The link's service is then compared with the one its test is on, which can
 * move the test itself during a correcting run. Last, the link's periods are matched with the
 * grading-period relations of its service, and the correction creates or activates what is
 * missing. Changes go through the services obtained from the base, while the tables are used for
 * reading.
 */
#include "verify/tables/VerificateurDor_RelationDevoirService.h"

#include "core/base/Format.h"
#include "school/services/assessment/ServiceDevoir.interface.h"
#include "school/services/assessment/ServiceRelationDevoirService.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationService.interface.h"
#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "store/ExceptionsNet.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationDevoirService_Base::CorrecteursReferences() const {
  // The main period has its own corrector because a link needs one; the secondary period is
  // optional, 0 meaning none, so it can simply be cleared.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroDevoir"),
      Supprime(u"NumeroService"),
      Propre(u"NumeroPeriodeNotationPrincipale", &CreerCorrecteur<TCorrecteurPeriodePrimaireDeRelationDevoirService>),
      Efface(u"NumeroPeriodeNotationSecondaire"),
  };
  return cCorrecteurs;
}

void TVerificateurRelationDevoirService::AjouterVerificateurs() {
  TVerificateurRelationDevoirService_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurServiceRelationDevoirService>());
  AjouterVerificationArticle(std::make_unique<TVerificateurPeriodeNotationDeRelation>());
}

void TCorrecteurPeriodePrimaireDeRelationDevoirService::Corriger(Cardinal ANumero, TRef<IErreur>& AErreur) {
  bool Fait = false;
  TBaseXiDor* Base = dynamic_cast<TBaseXiDor*>(FBaseXi);
  if (Base && FXi && FXi->ArticleExiste(ANumero)) {
    TypeRelationDevoirService L{};
    FXi->LireArticle(ANumero, &L);
    // The secondary period is preferred, and the service's open relations are searched only when
    // it is 0. With a secondary period of 3 the main one becomes 3; with 0 and open relations 14
    // and 15, it becomes the period of relation 14.
    Cardinal Periode = L.NumeroPeriodeNotationSecondaire;
    if (Periode == 0) {
      const TRequetesServiceNotation* Requetes = Base->Requetes<TRequetesServiceNotation>();
      const TXiRelationPeriodeNotationService* Relations = Base->Table<TXiRelationPeriodeNotationService>();
      if (Requetes && Relations) {
        const TCardinalDynArray Ouvertes = Requetes->GetListeRelationsNonClotureesDeService(L.NumeroService);
        if (!Ouvertes.empty()) Periode = Relations->Lire(Ouvertes.front()).NumeroPeriodeNotation;
      }
    }
    if (Periode != 0) {
      // A refusal raised by the service is absorbed here: Fait stays false and the outcome is told
      // by the message below, so one refused link does not interrupt the run.
      try {
        if (const TRef<IServiceRelationDevoirService> S = GetServiceRelationDevoirService(Base->Services())) {
          S->ModifierPeriodePrincipale(ANumero, Periode);
          Fait = true;
        }
      } catch (const Exception&) {
      }
    }
  }
  // AErreur is filled on success as well as on failure, so a non-null value here is a report of
  // the outcome and not a sign of failure.
  AErreur = NouvelleErreur(Format(u"%s (Table %s ArticleNumero %d)",
                                  {Fait ? u"Modification article effectuée" : u"Modification article impossible",
                                   FXi ? FXi->ClasseObjet().NomClasse() : String(), ANumero}));
}

void TVerificateurServiceRelationDevoirService::Tester(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                       TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiService* Services = Base ? Base->Table<TXiService>() : nullptr;
  const TXiDevoir* Devoirs = Base ? Base->Table<TXiDevoir>() : nullptr;
  const TXiNoteDEleve* Notes = Base ? Base->Table<TXiNoteDEleve>() : nullptr;
  const auto* RequetesEleve = Base ? dynamic_cast<const TRequetesEleveVlt*>(Base->RequetesEleve()) : nullptr;
  if (!Services || !Devoirs || !Notes || !RequetesEleve) return;
  TypeRelationDevoirService L{};
  XiObj()->LireArticle(ANumero, &L);
  // A lost service is left to the reference corrector; nothing below could be compared without it.
  if (!Services->ArticleExiste(L.NumeroService)) return;
  if (!Devoirs->ArticleExiste(L.NumeroDevoir)) {
    GenerationErreurStandard(u"NumeroService incohérent", ANumero, AErreur);
    return;
  }
  const TypeDevoir D = Devoirs->Lire(L.NumeroDevoir);
  // A class's group service defers to its parent. If link service 12 is such a service under
  // parent 5, a test on 5 is right and the check ends; a test on 8 goes on to the membership
  // check, which still uses the class or group of 12.
  const Cardinal Attendu =
      Services->EstServiceDeGroupeDeClasse(L.NumeroService) ? Services->GetNumeroServicePere(L.NumeroService) : L.NumeroService;
  if (D.NumeroService == Attendu) return;
  const TypeService S = Services->Lire(L.NumeroService);
  // One marked student outside the service is enough to condemn the link. A test without marked
  // students passes this loop and goes on to the move.
  for (const Cardinal Eleve : Notes->GetListeElevesNotesDeDevoir(L.NumeroDevoir)) {
    // Group 0 means the service is for a whole class. Membership is taken at the test's date, so a
    // student who changed class afterwards does not make the link faulty.
    const bool Membre = S.NumeroGroupe == 0 ? RequetesEleve->EleveEstDansClasseALaDate(Eleve, S.NumeroClasse, D.DateDevoir)
                                            : RequetesEleve->EstEleveDuGroupeALaDate(Eleve, S.NumeroGroupe, D.DateDevoir);
    if (!Membre) {
      GenerationErreurStandard(u"NumeroService incohérent", ANumero, AErreur);
      return;
    }
  }
  // Moving the test writes the base: a run without correction only says what it would do.
  if (!AOptions.Contient(OV_AvecCorrection)) {
    GenerationErreurStandard(Format(u"Le devoir %d sera déplacé dans le service %d", {L.NumeroDevoir, Attendu}), ANumero,
                             AErreur);
    return;
  }
  // The move happens inside the test, and AErreur stays null: reporting an error here would have
  // the link deleted although its test has just been put on the expected service.
  if (const TRef<IServiceDevoir> ServiceDevoir = GetServiceDevoir(Base->Services()))
    ServiceDevoir->ModifierService(L.NumeroDevoir, Attendu);
}

namespace {

// The relation of the period with the service (searched under the group's service for a class's
// group service); 0 when there is none.
Cardinal RelationDePeriode(const TXiRelationPeriodeNotationService& ARelations, Cardinal APeriode, Cardinal AService) {
  return ARelations.GetNumeroRelationDeService(APeriode, AService);
}

}  // namespace

void TVerificateurPeriodeNotationDeRelation::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiRelationPeriodeNotationService* Relations = Base ? Base->Table<TXiRelationPeriodeNotationService>() : nullptr;
  const TXiService* Services = Base ? Base->Table<TXiService>() : nullptr;
  if (!Relations || !Services) return;
  TypeRelationDevoirService L{};
  XiObj()->LireArticle(ANumero, &L);
  const auto Standard = [&](const String& ATexte) {
    return Format(u"%s (Table %s ArticleNumero %d)", {ATexte, XiObj()->ClasseObjet().NomClasse(), ANumero});
  };
  // Faults of both periods are gathered before reporting, so that one pass tells everything about
  // the link.
  std::vector<String> Textes;
  // A relation number of 0 means there is none, hence the two messages: a relation found but
  // inactive, or no relation at all.
  if (const Cardinal R = RelationDePeriode(*Relations, L.NumeroPeriodeNotationPrincipale, L.NumeroService)) {
    if (!Relations->Lire(R).PeriodeActive) Textes.push_back(Standard(u"La période notation principale n'est pas active"));
  } else {
    Textes.push_back(Standard(Format(u"Il n'y a pas de RelationPeriodeNotationService pour la période principale (%d) et le service (%d)",
                                     {L.NumeroPeriodeNotationPrincipale, L.NumeroService})));
  }
  if (L.NumeroPeriodeNotationSecondaire != 0) {
    if (const Cardinal R = RelationDePeriode(*Relations, L.NumeroPeriodeNotationSecondaire, L.NumeroService)) {
      if (!Relations->Lire(R).PeriodeActive) Textes.push_back(Standard(u"La période notation secondaire n'est pas active"));
    } else {
      // The correction creates it: reported whenever the secondary period is set.
      Textes.push_back(Standard(Format(u"Il n'y a pas de RelationPeriodeNotationService pour la période secondaire (%d) et le service (%d)",
                                       {L.NumeroPeriodeNotationSecondaire, L.NumeroService})));
    }
  }
  if (Textes.empty()) return;
  // One error carries all the texts, a line each. An inactive main period and a secondary one
  // without relation give two lines, the main period's first.
  String Texte = Textes[0];
  for (size_t I = 1; I < Textes.size(); ++I) Texte += u"\r\n" + Textes[I];
  AErreur = NouvelleErreur(Texte);
}

// Takes the same decisions as Tester from the link read again, not from the error's text, and
// leaves AErreur null.
void TVerificateurPeriodeNotationDeRelation::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                      TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  AOptions.Retester = false;
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiRelationPeriodeNotationService* Relations = Base ? Base->Table<TXiRelationPeriodeNotationService>() : nullptr;
  if (!Relations) return;
  TypeRelationDevoirService L{};
  XiObj()->LireArticle(ANumero, &L);
  const TRef<IServiceRelationPeriodeNotationService> S = GetServiceRelationPeriodeNotationService(Base->Services());
  if (!S) return;
  // An existing relation is activated if need be, and a missing one is created. Looking it up
  // first avoids creating a second relation for the same period and service.
  const auto Reparer = [&](Cardinal APeriode) {
    if (const Cardinal R = RelationDePeriode(*Relations, APeriode, L.NumeroService)) {
      if (!Relations->Lire(R).PeriodeActive) S->ModifierPeriodeActive(R, true);
    } else {
      Cardinal Cree = 0;
      S->Creer(APeriode, L.NumeroService, Cree);
    }
  };
  Reparer(L.NumeroPeriodeNotationPrincipale);
  // The relation is looked up afresh for the secondary period, so if both periods are the same,
  // the second call sees what the first one did.
  if (L.NumeroPeriodeNotationSecondaire != 0) Reparer(L.NumeroPeriodeNotationSecondaire);
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationDevoirService, TXiRelationDevoirService)

}  // namespace qv
