// Whether a service can be graded in a period, a general coefficient applied to a service, and
// the services' corrections after a load.
#include <algorithm>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/config/JournalEvenements.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/assessment/VltPeriodeNotation.h"
#include "school/services/assessment/ServiceRelationDevoirService.interface.h"
#include "school/services/assessment/VltDevoir.h"
#include "school/services/assessment/VltRelationPeriodeNotationClasse.h"
#include "school/services/assessment/VltRelationProfMetaMatiere.h"
#include "school/services/teaching/VltRelationRessourceEleve.h"
#include "school/services/teaching/VltService.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/teaching/I_ServicesFamillesMatieres.h"
#include "school/services/teaching/VltSousMatiere.h"
#include "school/tables/assessment/Requetes_Devoir.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_BasesProfesseurs.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/tables/assessment/Requetes_Coefficient.h"
#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "store/NetBase.h"

namespace qv {

namespace {

// The service has a test in the period: a service without class through its class parts;
// otherwise one of its links in that principal, else secondary, period; else one of its
// sub-services, then of its attached services.
bool ServiceADesDevoirsDansPeriode(const TXiService& S, const TXiRelationDevoirService& L, Cardinal AService,
                                   Cardinal APeriode, Integer AProfondeur) {
  TypeService X;
  // The depth budget starts at 6 in ADesDevoirs and drops by one at each recursive call, so the
  // search ends even if services refer to each other in a circle. A spent budget or an absent
  // service counts as having no test.
  if (AProfondeur <= 0 || !S.LireArticle(AService, X)) return false;
  const auto Une = [&](const TCardinalDynArray& AServices) {
    return std::any_of(AServices.begin(), AServices.end(), [&](Cardinal N) {
      return ServiceADesDevoirsDansPeriode(S, L, N, APeriode, AProfondeur - 1);
    });
  };
  // A group's service without class stops here: links held by the service itself are not looked
  // at, only its class parts answer for it.
  if (X.NumeroClasse == 0 && X.NumeroGroupe != 0) return Une(S.GetListeServicesFils(AService));
  for (const Cardinal N : L.GetListeRelationsDeService(AService)) {
    const TypeRelationDevoirService& R = L.Lire(N);
    if (R.NumeroPeriodeNotationPrincipale == APeriode || R.NumeroPeriodeNotationSecondaire == APeriode) return true;
  }
  // The cheap look at the service's own links has already failed, so the recursion goes on, and
  // the attached services are searched only when no sub-service has a test.
  return Une(S.GetEnsembleSousServices(AService).GetTableau()) || Une(S.GetListeServicesRattaches(AService));
}

// Gives false, the same answer as for a service without tests, when either table is missing.
bool ADesDevoirs(Cardinal AService, Cardinal APeriode) {
  const TXiService* S = TableCourante<TXiService>();
  const TXiRelationDevoirService* L = TableCourante<TXiRelationDevoirService>();
  return S && L && ServiceADesDevoirsDansPeriode(*S, *L, AService, APeriode, 6);
}

// The (period, service) settings; false when there are none.
bool LireRelationPeriodeService(Cardinal APeriode, Cardinal AService, TypeRelationPeriodeNotationService& AR) {
  const TXiRelationPeriodeNotationService* T = TableCourante<TXiRelationPeriodeNotationService>();
  return T && T->LireArticle(T->GetNumeroRelationDeService(APeriode, AService), AR);
}

// The father is stored as an ident, not as an article number, so callers convert first. A father
// already in place gives true without a write; false means an absent service or a refused change.
bool ModifierPere(Cardinal AService, Cardinal AIdentPere) {
  const TXiService* T = TableCourante<TXiService>();
  TypeService X;
  if (!T || !T->LireArticle(AService, X)) return false;
  if (X.IdentServicePere == AIdentPere) return true;
  X.IdentServicePere = AIdentPere;
  return ModifierArticleService(AService, X);
}

// A service deleted by a load's correction: journalled after the copy of the file as read (not
// deleted without it) when ABase is given.
bool SupprimerServiceCorrige(TNetBase* ABase, Cardinal AService, const String& ARaison) {
  const TXiService* T = TableCourante<TXiService>();
  // An absent service is left before anything is prepared or journalled, so the journal gets no
  // entry for it.
  if (!T || !T->ArticleExiste(AService)) return false;
  if (ABase) {
    if (!PreparerSuppressionsApresChargement(ABase, ABase->GetVersionOrigine(), u"SERVICE")) return false;
    // The ident is read and journalled before the deletion, while the article can still be found
    // by its number.
    JournaliserSuppressionApresChargement(u"SERVICE", T->IdentDeNumeroExistant(AService), ARaison);
  }
  return SupprimerService(AService);
}

// The classes of the current group's students over the school year.
TypeEnsembleCardinal ClassesDuGroupeCourantSurLAnnee() {
  const TParametresAnnee* A = BaseXiDorHelpers() ? BaseXiDorHelpers()->Parametres<TParametresAnnee>() : nullptr;
  TypeEnsembleCardinal R;
  // Without the year's parameters the set stays empty, the same answer as for a group that has no
  // class in the year.
  if (!A) return R;
  ParcourirClassesDuGroupeCourant(
      [&](void*) {
        R.Ajouter(NumeroCourant<TXiClasse>());
        return false;
      },
      nullptr, A->GetPremiereDate(), A->GetDerniereDate());
  return R;
}

// The walk over the classes works on the current group, so the group's cursor is moved to AGroupe
// for the call and put back afterwards. An absent group gives an empty set.
TypeEnsembleCardinal ClassesDuGroupeSurLAnnee(Cardinal AGroupe) {
  TXiGroupe* G = TableCourante<TXiGroupe>();
  if (!G || !G->ArticleExiste(AGroupe)) return {};
  return AvecCurseurSauve(*G, [&] {
    G->Courant().Acceder(AGroupe);
    return ClassesDuGroupeCourantSurLAnnee();
  });
}

}  // namespace

// Works on the current service and period. True requires that neither closure check on the service
// hits, that a sub-subject's father is not inactive in the period, and that no test is found
// there; a group's service has one more condition, on the services its class parts are attached
// to.
bool ServiceCourantNotableDansPeriodeCourante() {
  const TRequetesServiceNotation* R = RequetesCourantes<TRequetesServiceNotation>();
  const TXiService* T = TableCourante<TXiService>();
  const Cardinal P = NumeroCourant<TXiPeriodeNotation>();
  const Cardinal S = NumeroCourant<TXiService>();
  if (!R || !T || S == 0) return false;
  const TypeService Service = T->Courant().Contenu;
  bool Ok = !R->EstNoteClotureePourService(P, S) && !R->EstAppClotureePourService(P, S);
  TypeRelationPeriodeNotationService Relation;
  const Cardinal Pere = T->GetNumeroServicePere(S);
  // Only a sub-subject service depends on its father here, and one that is its own father is
  // skipped. A father without settings for the period does not block.
  if (Service.GenreService == GS_SousMatiere && Pere != S && LireRelationPeriodeService(P, Pere, Relation))
    Ok = Ok && Relation.PeriodeActive;
  if (!Ok) return false;
  const TCardinalDynArray Parties = T->GetListeServicesFils(S);
  // A service with a group is judged by the services under it, one without a group by itself and
  // its attached services. With an empty list none_of is true, so a group's service without class
  // parts passes this step.
  if (Service.NumeroGroupe != 0) {
    Ok = std::none_of(Parties.begin(), Parties.end(), [&](Cardinal N) { return ADesDevoirs(N, P); });
  } else {
    const TCardinalDynArray Rattaches = T->GetListeServicesRattaches(S);
    Ok = !ADesDevoirs(S, P) &&
         std::none_of(Rattaches.begin(), Rattaches.end(), [&](Cardinal N) { return ADesDevoirs(N, P); });
  }
  // A group's service inactive in the period: none of its class parts attached to a service
  // inactive there. Without settings the service counts as active.
  if (Ok && Service.NumeroGroupe != 0 && Service.NumeroClasse == 0 && LireRelationPeriodeService(P, S, Relation) &&
      !Relation.PeriodeActive)
    Ok = std::none_of(Parties.begin(), Parties.end(), [&](Cardinal N) {
      // A part attached to no service (0), or to one without settings for the period, does not
      // block; a single part attached to a service whose settings are inactive makes the whole
      // answer false.
      const Cardinal Rattache = T->GetNumeroServiceRattachement(N);
      TypeRelationPeriodeNotationService X;
      return Rattache != 0 && LireRelationPeriodeService(P, Rattache, X) && !X.PeriodeActive;
    });
  return Ok;
}

// Has the shape of a walk callback: AData points to the TypeCoefficientGeneralAAppliquer to apply
// and must stay alive for the whole walk. False is returned on every path, so the walk goes on to
// the next service whatever happened to this one.
bool AppliquerCoefficientGeneralAuServiceCourant(void* AData) {
  const auto& A = *static_cast<const TypeCoefficientGeneralAAppliquer*>(AData);
  const TXiService* T = TableCourante<TXiService>();
  TXiCoefficientGeneral* C = TableCourante<TXiCoefficientGeneral>();
  TBaseXiDor* B = BaseXiDorHelpers();
  const TRequetesCoefficient* R = B ? B->Requetes<TRequetesCoefficient>() : nullptr;
  const Cardinal S = NumeroCourant<TXiService>();
  if (!T || !C || !R || S == 0) return false;
  const TypeService Service = T->Courant().Contenu;
  // A service without class gets no coefficient of its own. The same function is run with the same
  // AData on its child services of the same kind, and the recursion stops at those that have a
  // class.
  if (Service.NumeroClasse == 0) {
    ParcourirServicesFilsDeMemeGenre(AppliquerCoefficientGeneralAuServiceCourant, AData);
    return false;
  }
  // A period that does not belong to the level of the service's class is passed over without any
  // change.
  if (PeriodeHorsNiveauDeClasse(A.Periode, Service.NumeroClasse)) return false;
  const Cardinal Coefficient = R->GetNumeroCoefficientGeneral(S, 0, 0, A.Periode);
  if (Coefficient != 0) {
    AppelServiceVlt<IServiceCoefficientGeneral>([&](IServiceCoefficientGeneral& X) {
      // The value 256 is never stored by this function: an existing coefficient is deleted for it,
      // and none is created further down. With 300, for instance, an existing coefficient is
      // changed to 300 and a missing one is created with it.
      if (A.Coefficient == 256)
        X.Supprimer(Coefficient);
      else
        X.ModifierValeurCoefficient(Coefficient, A.Coefficient);
    });
  } else if (A.Coefficient != 256) {
    AppelServiceVlt<IServiceCoefficientGeneral>([&](IServiceCoefficientGeneral& X) {
      Cardinal N = 0;
      // The creation receives the subject and the class, not the service's number, whereas the
      // lookup above went by service.
      X.Creer(T->GetNumeroMatiere(S), 0, 0, Service.NumeroClasse, A.Coefficient, A.Periode, N);
    });
  }
  return false;
}

namespace {

// A sub-subject service (and each of its class parts) given the sub-subject of the same label
// under ASujet, made when missing; whether it was changed.
bool RealignerSousMatiereDuService(Cardinal AService, Cardinal ASujet) {
  const TXiService* T = TableCourante<TXiService>();
  const TXiSousMatiere* SousMatieres = TableCourante<TXiSousMatiere>();
  TypeService X;
  TypeSousMatiere Ancienne;
  // For a sub-subject service NumeroMatiere holds the number of the sub-subject, not of a subject,
  // which is why it is read in the sub-subjects' table.
  if (!T || !SousMatieres || !T->LireArticle(AService, X) || !SousMatieres->LireArticle(X.NumeroMatiere, Ancienne))
    return false;
  Cardinal Nouvelle = TSousMatiere::GetArticleNumero(ASujet, Ancienne.Libelle);
  // Creer fills Nouvelle through the reference. If it is still 0 afterwards, the creation did not
  // go through and no service is touched.
  if (Nouvelle == 0)
    AppelServiceVlt<IServiceSousMatiere>([&](IServiceSousMatiere& S) { S.Creer(ASujet, Ancienne.Libelle, Nouvelle); });
  if (Nouvelle == 0) return false;
  // The class parts change along with their service, because RestructurerServiceCourant treats a
  // part as matching its father only when both carry the same NumeroMatiere.
  TCardinalDynArray Services = T->GetListeServicesFils(AService);
  Services.insert(Services.begin(), AService);
  bool Change = false;
  for (const Cardinal N : Services) {
    TypeService Y = T->Lire(N);
    Y.NumeroMatiere = Nouvelle;
    // The call stands on the left of the || so that it runs for each service; the other way round,
    // the first success would skip the remaining ones.
    Change = ModifierArticleService(N, Y) || Change;
  }
  return Change;
}

}  // namespace

Integer RealignerSousMatieresDesServices(const TypeVersion& AVersionOrigine, TNetBase& ABase) {
  const TXiService* T = TableCourante<TXiService>();
  const TXiSousMatiere* SousMatieres = TableCourante<TXiSousMatiere>();
  const TXiBasesProfesseurs* Bases = TableCourante<TXiBasesProfesseurs>();
  if (!T || !SousMatieres) return 0;
  const bool Ancienne = VersionInferieure(AVersionOrigine, CreerVersion({11, 0, 0, 9})) && Bases && Bases->NombreArticles() > 0;
  if (!Ancienne && !ABase.AEtat(EB_Conversion)) return 0;
  Integer R = 0;
  for (const Cardinal S : T->GetListeServicesDeGenre(GS_SousMatiere)) {
    TypeService X;
    TypeSousMatiere SM;
    // Class parts are passed over because RealignerSousMatiereDuService changes them together with
    // the service they belong to.
    if (!T->LireArticle(S, X) || (X.NumeroClasse != 0 && X.NumeroGroupe != 0) ||
        !SousMatieres->LireArticle(X.NumeroMatiere, SM))
      continue;
    TypeService Pere;
    // A service is in order when its sub-subject's mother is its father's subject. If the mother
    // is subject 12 and the father teaches subject 15, the service moves to the sub-subject of the
    // same label under 15.
    if (!T->LireServicePere(S, Pere) || SM.NumeroMatiereMere == Pere.NumeroMatiere) continue;
    if (RealignerSousMatiereDuService(S, Pere.NumeroMatiere)) ++R;
  }
  return R;
}

// Visits, in ascending number order, the class's subject services that are active together with
// the current one. The current service must be a subject service with a class, otherwise the
// answer is false and nothing is visited.
bool ParcourirServicesDeLaClasseActifsAvecLeServiceCourant(const TRappelService& ARappel, void* AData) {
  TXiService* T = TableCourante<TXiService>();
  const Cardinal Depart = NumeroCourant<TXiService>();
  TypeService X;
  if (!T || !T->LireArticle(Depart, X) || X.GenreService != GS_Matiere || X.NumeroClasse == 0) return false;
  // The numbers are gathered in a first walk and visited in a second, so ARappel does not run in
  // the middle of the filtering.
  TCardinalDynArray Actifs;
  ParcourirNumerosCourants(T, T->GetListeServicesDeMatiereDeClasse(X.NumeroClasse, false), [&] {
    // The question is asked about the starting service while the walked one is current, so Depart
    // had to be noted before the cursor moved.
    if (ServiceActifDansUnePeriodeDeSaClasse(Depart)) Actifs.push_back(NumeroCourant<TXiService>());
    return false;
  });
  std::sort(Actifs.begin(), Actifs.end());
  return VisiterArticles(*T, Actifs, ARappel, AData);
}

// Looks at the tests of the current service, its sub-services and its attached services. The
// teacher is checked against the service each test belongs to, so a colleague's test in a
// sub-service does not count for a teacher of the main service only.
bool ProfesseurADesDevoirsDansServiceCourant(Cardinal AProfesseur) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TRequetesDevoir* R = B ? B->Requetes<TRequetesDevoir>() : nullptr;
  const TXiService* T = TableCourante<TXiService>();
  const TXiDevoir* D = TableCourante<TXiDevoir>();
  const Cardinal S = NumeroCourant<TXiService>();
  if (!R || !T || !D || S == 0) return false;
  const TCardinalDynArray Devoirs =
      R->GetListeDevoirsDeService(S, TypeOptionsDevoirsDeService{AvecSousServices, AvecServicesRattaches});
  return std::any_of(Devoirs.begin(), Devoirs.end(), [&](Cardinal N) {
    TypeDevoir X;
    return D->LireArticle(N, X) && T->EstProfesseurDuService(X.NumeroService, AProfesseur);
  });
}

// Repairs the father link of the current service, or deletes the service when no fitting father
// can be had. AACompleter collects the group services whose class parts CompleterPartiesDeClasse
// makes afterwards, so a service deleted here is also taken out of it.
void RestructurerServiceCourant(TypeEnsembleCardinal& AACompleter, TNetBase* ABase) {
  const TXiService* T = TableCourante<TXiService>();
  const TXiSousMatiere* SousMatieres = TableCourante<TXiSousMatiere>();
  const Cardinal S = NumeroCourant<TXiService>();
  if (!T || !SousMatieres || S == 0) return;
  // An ident that leads to no service is cleared, so that the tests on IdentServicePere == 0 below
  // treat the service as fatherless and look for a father.
  if (T->GetNumeroServicePere(S) == 0) ModifierPere(S, 0);
  CompleterRelationsPeriodeNotationDuService(S);
  TypeService X = T->Lire(S);
  const bool Partie = X.NumeroClasse != 0 && X.NumeroGroupe != 0;
  // The subject of a sub-subject service is that of its sub-subject.
  const Cardinal Matiere = X.GenreService == GS_Matiere ? X.NumeroMatiere : T->GetNumeroMatiereDeService(X);
  // Zero is passed through as zero, since IdentDeNumeroExistant is meant for existing articles;
  // ModifierPere then reads it as no father.
  const auto IdentDe = [&](Cardinal N) { return N == 0 ? Cardinal(0) : T->IdentDeNumeroExistant(N); };
  if (!Partie) {
    if (X.NumeroGroupe != 0 && X.NumeroClasse == 0) AACompleter.Ajouter(S);
    if (X.IdentServicePere == 0) {
      // A sub-subject service without father takes its subject's service of the same class,
      // group and teacher; a subject service is its own.
      const Cardinal Pere = X.GenreService == GS_SousMatiere
                                ? T->GetNumeroService(GS_Matiere, Matiere, X.NumeroClasse, X.NumeroGroupe,
                                                      X.NumeroProfesseur)
                                : S;
      // When no subject service matches, Pere is 0, the ident stays 0 and the service is deleted
      // at the Pere == 0 step further down.
      ModifierPere(S, IdentDe(Pere));
    }
  } else if (X.IdentServicePere == 0) {
    // The father of a class part is the service of the same kind, subject, group and teacher with
    // class 0.
    ModifierPere(S, IdentDe(T->GetNumeroService(X.GenreService, X.NumeroMatiere, 0, X.NumeroGroupe, X.NumeroProfesseur)));
  }
  // ModifierPere worked on its own copy of the record, so X is read again; the old copy would
  // still carry the former father.
  X = T->Lire(S);
  const Cardinal Pere = T->GetNumeroServicePere(S);
  // F starts zeroed because the read below may fail, and its fields are compared afterwards.
  TypeService F{};
  T->LireArticle(Pere, F);
  if (Partie) {
    bool Garde = false;
    // A part whose father has the same subject and group stays only if its class has students in
    // the group during the year. If the father does not match, the part is moved to the group
    // service that does.
    if (Pere != 0 && X.NumeroMatiere == F.NumeroMatiere && X.NumeroGroupe == F.NumeroGroupe) {
      Garde = ClassesDuGroupeSurLAnnee(X.NumeroGroupe).Contient(X.NumeroClasse);
    } else if (const Cardinal N =
                   T->GetNumeroService(X.GenreService, X.NumeroMatiere, 0, X.NumeroGroupe, X.NumeroProfesseur)) {
      Garde = ModifierPere(S, IdentDe(N));
    }
    if (!Garde) {
      AACompleter.Retirer(S);
      // The father is looked up before the part is deleted, while the part can still be read, and
      // is gathered so that its missing parts are made later.
      if (const Cardinal PereCourant = T->GetNumeroServicePere(S)) AACompleter.Ajouter(PereCourant);
      SupprimerServiceCorrige(ABase, S, u"partie de classe sans élève du groupe (base convertie)");
    }
    return;
  }
  // A subject service that is its own father needs nothing more.
  if (Pere == S) return;
  if (Pere != 0 && X.NumeroClasse == F.NumeroClasse && X.NumeroGroupe == F.NumeroGroupe) {
    // A sub-subject service under another subject's service takes the sub-subject of the same
    // label under its father's subject.
    if (X.GenreService == GS_SousMatiere && Matiere != F.NumeroMatiere) RealignerSousMatiereDuService(S, F.NumeroMatiere);
    return;
  }
  if (Pere == 0) {
    AACompleter.Retirer(S);
    SupprimerServiceCorrige(ABase, S, u"service sans service père (base convertie)");
    return;
  }
  // The father is of another class or group: the subject service of its own, preferring one of
  // its teacher, made from its record when there is none.
  Cardinal Nouveau = T->GetNumeroService(GS_Matiere, Matiere, X.NumeroClasse, X.NumeroGroupe, X.NumeroProfesseur);
  // No service of the same teacher exists, so the first one of the subject with the same class and
  // group is taken, whoever teaches it.
  if (Nouveau == 0)
    for (const Cardinal N : T->GetListeServicesDeMatiere(Matiere))
      if (T->GetNumeroClasse(N) == X.NumeroClasse && T->GetNumeroGroupe(N) == X.NumeroGroupe) {
        Nouveau = N;
        break;
      }
  if (Nouveau == 0) {
    TypeService Modele = X;
    Modele.GenreService = GS_Matiere;
    Modele.NumeroMatiere = Matiere;
    // The copy must not inherit the unsuitable father that led here.
    Modele.IdentServicePere = 0;
    TXiService* Table = TableCourante<TXiService>();
    // The creation makes the new service current, while the caller is still walking with S as the
    // current one, so the cursor is saved around it.
    AvecCurseurSauve(*Table, [&] {
      if (CreerServiceEtAcceder(Modele, {})) Nouveau = Table->Courant().NumeroArticleCourant();
    });
  }
  // Reached with 0 when nothing was found or made. A father link that cannot be written ends the
  // same way, with the deletion of the service.
  if (Nouveau == 0 || !ModifierPere(S, IdentDe(Nouveau))) {
    AACompleter.Retirer(S);
    SupprimerServiceCorrige(ABase, S, u"service sans service de matière (base convertie)");
  }
}

namespace {

// The class parts of the gathered services made: a group's subject service one for each class of
// its students over the year; a sub-subject service one under each class part of its father.
void CompleterPartiesDeClasse(const TypeEnsembleCardinal& AACompleter) {
  TXiService* T = TableCourante<TXiService>();
  TXiGroupe* G = TableCourante<TXiGroupe>();
  if (!T || !G) return;
  AvecCurseurSauve(*T, [&] {
    for (const Cardinal S : AACompleter.GetTableau()) {
      TypeService X;
      // A service gathered earlier may have been deleted since, and is then skipped.
      if (!T->LireArticle(S, X)) continue;
      const auto Creer = [&](Cardinal AClasse, Cardinal AMatiere) {
        // The existing part is looked for by kind, subject, class, group and teacher, so running
        // this again makes no duplicate.
        if (T->GetNumeroService(X.GenreService, AMatiere, AClasse, X.NumeroGroupe, X.NumeroProfesseur) != 0) return;
        TypeService Partie = X;
        // The new part's father is the gathered service itself, also for a sub-subject; the group
        // is kept from the copy, so the part has both class and group.
        Partie.IdentServicePere = X.Ident;
        Partie.NumeroClasse = AClasse;
        CreerServiceEtAcceder(Partie, {});
      };
      if (X.GenreService == GS_Matiere) {
        for (const Cardinal C : ClassesDuGroupeSurLAnnee(X.NumeroGroupe).GetTableau()) Creer(C, X.NumeroMatiere);
      } else if (const Cardinal Pere = T->GetNumeroServicePere(S)) {
        // The classes come from the services under the father: if these are for classes 3 and 5,
        // the sub-subject gets a part for 3 and one for 5.
        for (const Cardinal P : T->GetListeServicesFils(Pere)) Creer(T->GetNumeroClasse(P), X.NumeroMatiere);
      }
    }
  });
}

// Each service completed: the teachers' links of its levels made when missing, then its missing
// period relations.
void CompleterRelationsDesServices() {
  const TXiService* T = TableCourante<TXiService>();
  const TRequetesServiceNotation* R = RequetesCourantes<TRequetesServiceNotation>();
  if (!T || !R) return;
  for (const Cardinal S : T->ListeNumeros()) {
    TypeService X;
    if (!T->LireArticle(S, X)) continue;
    if (const Cardinal Meta = T->GetNumeroMetaMatiere(S); X.NumeroProfesseur != 0 && Meta != 0) {
      // A service with a class has a single level; one without a class may span several, and its
      // teacher needs a link for each.
      const TCardinalDynArray Niveaux = X.NumeroClasse != 0 ? TCardinalDynArray{R->GetNumeroNiveauDeService(S)}
                                                            : R->GetEnsembleNiveauxDeService(S).GetTableau();
      for (const Cardinal N : Niveaux)
        if (N != 0 && TRelationProfMetaMatiere::GetNumeroRelation(Meta, N, X.NumeroProfesseur) == 0)
          CreerRelationProfMetaMatiereEtAcceder(X.NumeroProfesseur, Meta, N);
    }
    // Stands outside the test above, so services without teacher or meta-subject get their period
    // relations too.
    CompleterRelationsPeriodeNotationDuService(S);
  }
}

}  // namespace

void CorrigerServicesVieScolaire(const TypeVersion& AVersionOrigine) {
  const TXiService* T = TableCourante<TXiService>();
  const TRequetesServiceNotation* R = RequetesCourantes<TRequetesServiceNotation>();
  if (!T || !R || !VersionInferieure(AVersionOrigine, CreerVersion({8, 0, 0, 12}))) return;
  for (const Cardinal S : T->GetListeServicesDeGenre(GS_Matiere)) {
    TypeService X = T->Lire(S);
    if (X.AfficherProfResponsable || MajusculesFr(TService::StrLibelleMatiere(S)) != u"VIE SCOLAIRE") continue;
    bool Different = false, Plusieurs = false;
    TypeEnsembleCardinal Professeurs;
    R->GetProfesseursDesSousServices(S, Different, Plusieurs, Professeurs);
    if (Professeurs.Count() > 1) continue;
    X.AfficherProfResponsable = true;
    ModifierArticleService(S, X);
  }
}

// The order matters for a base in conversion: fathers are repaired first, then class parts are
// made under them, then relations are completed so that the new parts receive theirs. The last two
// corrections run outside that block because each checks its own version or state condition.
void CorrigerServicesApresChargement(const TypeVersion& AVersionOrigine, TNetBase& ABase) {
  TXiService* T = TableCourante<TXiService>();
  if (T && ABase.AEtat(EB_Conversion)) {
    TypeEnsembleCardinal ACompleter;
    ParcourirNumerosCourants(T, T->ListeNumeros(), [&] {
      RestructurerServiceCourant(ACompleter, &ABase);
      return false;
    });
    CompleterPartiesDeClasse(ACompleter);
    CompleterRelationsDesServices();
  }
  CorrigerServicesVieScolaire(AVersionOrigine);
  RealignerSousMatieresDesServices(AVersionOrigine, ABase);
}

// Brings the class parts of each group service in line with the classes of the group's students
// over the year, and returns creations plus deletions. With classes 3 and 5 and existing parts for
// 3 and 7, the part for 5 is made, the one for 7 deleted, and the result is 2.
Integer RecreerServicesPartiesDeGroupes() {
  TXiService* T = TableCourante<TXiService>();
  if (!T) return 0;
  Integer Crees = 0, Supprimes = 0;
  for (const Cardinal S : T->ListeNumeros()) {
    TypeService X;
    if (!T->LireArticle(S, X) || X.NumeroGroupe == 0 || X.NumeroClasse != 0) continue;
    const TypeEnsembleCardinal Classes = ClassesDuGroupeSurLAnnee(X.NumeroGroupe);
    for (const Cardinal C : Classes.GetTableau())
      if (T->GetNumeroService(X.GenreService, X.NumeroMatiere, C, X.NumeroGroupe, X.NumeroProfesseur) == 0 &&
          CreerServicePartieDeGroupe(S, C))
        ++Crees;
    // The list is read after the creations, but the new parts stay because their classes are in
    // the set. Children without a class are left alone.
    for (const Cardinal P : T->GetListeServicesFils(S))
      if (T->GetNumeroClasse(P) != 0 && !Classes.Contient(T->GetNumeroClasse(P)) && SupprimerService(P)) ++Supprimes;
  }
  if (Crees > 0) AjouterEvenementSiPublie(u"Base", u"Information", u"Services parties recréés ---> " + IntToStr(Crees), u"", 1);
  if (Supprimes > 0)
    AjouterEvenementSiPublie(u"Base", u"Information", u"Services parties supprimées ---> " + IntToStr(Supprimes), u"", 1);
  return Crees + Supprimes;
}

// Links each test to the service it belongs to, or to that service's class parts when it has no
// class, and returns the number of links made. Links already there keep their periods, so a second
// run adds only what is still missing.
Integer AffecterDevoirsAuxServicesDeLeurService() {
  const TXiDevoir* Devoirs = TableCourante<TXiDevoir>();
  const TXiService* T = TableCourante<TXiService>();
  const TXiRelationDevoirService* Liens = TableCourante<TXiRelationDevoirService>();
  const TXiClasse* Classes = TableCourante<TXiClasse>();
  if (!Devoirs || !T || !Liens || !Classes) return 0;
  Integer Nombre = 0;
  for (const Cardinal D : Devoirs->ListeNumeros()) {
    TypeDevoir X;
    if (!Devoirs->LireArticle(D, X) || !T->ArticleExiste(X.NumeroService)) continue;
    const TCardinalDynArray Cibles =
        T->GetNumeroClasse(X.NumeroService) != 0 ? TCardinalDynArray{X.NumeroService} : T->GetListeServicesFils(X.NumeroService);
    const TCardinalDynArray DuDevoir = Liens->GetListeRelationsDeDevoir(D);
    for (const Cardinal S : Cibles) {
      TypeClasse K;
      // A target without an existing class is skipped, since the period below is derived from the
      // class.
      if (!Classes->LireArticle(T->GetNumeroClasse(S), K) ||
          std::any_of(DuDevoir.begin(), DuDevoir.end(), [&](Cardinal L) { return Liens->Lire(L).NumeroService == S; }))
        continue;
      if (AppelServiceVlt<IServiceRelationDevoirService>([&](IServiceRelationDevoirService& Service) {
            Cardinal Cree = 0;
            // The period comes from the grading kind of the target's own class, so the parts of
            // one group service can receive different periods for the same test.
            Service.AffecterDevoirAuService(D, S, PremierePeriodeOfficielleDuGenre(K.GenreNotation), 0, Cree);
          }))
        ++Nombre;
    }
  }
  if (Nombre > 0) AjouterEvenementSiPublie(u"Base", u"Information", u"Affectations Devoir Service --> " + IntToStr(Nombre), u"", 1);
  return Nombre;
}

// Only registers the three steps; their bodies run when the corrections after a load call them.
// The services' step needs the version of origin as well as the base, the other two only the base.
void InstallerCorrectionsServicesEtDevoirs() {
  DefinirEtapeCorrection(ECC_ServicesEnseignement, [](const TypeVersion& V, TNetBase& B, Cardinal) {
    CorrigerServicesApresChargement(V, B);
  });
  DefinirEtapeCorrection(ECC_Devoirs, [](const TypeVersion&, TNetBase& B, Cardinal) { VerifierDevoirsApresConversion(B); });
  DefinirEtapeCorrection(ECC_LiensPeriodesClasses, [](const TypeVersion&, TNetBase& B, Cardinal) {
    CompleterRelationsPeriodeNotationClasseApresConversion(B);
  });
}

}  // namespace qv
