/*
 * Manages which class and which groups a student belongs to, each membership being a record with a
 * first and a last day. The base class writes single records; the derived class cuts, moves, fills
 * and joins them so that a change over a period leaves the days outside it as they were. Marks
 * weigh on the result: a student stays in his former class up to his last mark, while leaving a
 * group deletes his marks in it for those days. Once the memberships are written, the groups'
 * per-class services are created or deleted from counts read back from the table, so that step has
 * to come last. Records are followed by ident wherever a deletion may happen on the way.
 */
#include "school/services/teaching/ServiceRelationRessourceEleve.h"

#include <algorithm>
#include <cmath>

#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "core/config/JournalEvenements.h"
#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/assessment/ServiceBasesProfesseurs.interface.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/life/ServiceRelationAbsenceRessourceProf.interface.h"
#include "school/services/life/ServiceViolation.interface.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/teaching/ServiceConseilDeClasse.interface.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/assessment/ServiceJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceNoteDEleve.interface.h"
#include "school/services/assessment/ServiceOrientationEleve.interface.h"
#include "school/services/assessment/ServiceRelationEleveJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceRelationEleveService.interface.h"
#include "school/services/assessment/ServiceRelationOrientationEtablissement.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationEleve.interface.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/life/ServiceProgrammationPunition.interface.h"
#include "school/services/life/ServiceReportPunition.interface.h"
#include "school/services/life/ServiceStatsUtilisateurInternet.interface.h"
#include "school/services/life/ServiceAbsenceRessource.interface.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/assessment/ServiceRelationClassePilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/people/ServiceRelationProfAHE.interface.h"
#include "school/services/people/ServiceRelationProfsIncompatibles.interface.h"
#include "school/services/people/ServiceRelationProgressionProfesseur.interface.h"
#include "school/services/people/ServiceRelationRemplacantMatiere.interface.h"
#include "school/services/people/ServiceRelationProfMatiere.interface.h"
#include "school/services/people/ServiceRelationProfNiveau.interface.h"
#include "school/services/people/ServiceRelationProfPoleDisciplinaire.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/communication/ServiceInternetEvenement.interface.h"
#include "school/services/communication/ServiceInternetInfosDiverses.interface.h"
#include "school/services/communication/ServiceInternetReponseQuest.interface.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/core/ServiceContrainteMatiereClasse.interface.h"
#include "school/services/core/ServicePrefsOptim.interface.h"
#include "school/services/core/ServicePrioriteRessourceGroupeDeSalles.interface.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/people/ServiceResponsableGEP.interface.h"
#include "school/services/people/ServiceRelationProfesseurProfesseurGEP.interface.h"
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/core/Requetes_GroupeVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "services/SerialisateursArticles.h"
#include "tables/ResultatBase.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRelationRessourceEleveDor, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceRelationRessourceEleve, TServiceRelationRessourceEleveDor)

namespace {

using GR = TypeGenreRessource;

// Memberships cover whole days: a date stands for its day.
TDateTime JourMembre(TDateTime ADate) { return std::floor(ADate); }

}  // namespace

// ---- One membership record

TServiceRelationRessourceEleveDor::TServiceRelationRessourceEleveDor(TListeProxiesServicesInvocables* AListeProxies,
                                                                     TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceRelationRessourceEleveDor(AListeProxies, ANetBase, ABaseXiDor, true) {}

// ARecenser tells whether the object registers itself under the base interface. The derived
// service passes false and registers under its own interface instead.
TServiceRelationRessourceEleveDor::TServiceRelationRessourceEleveDor(TListeProxiesServicesInvocables* AListeProxies,
                                                                     TNetBase* ANetBase, TBaseXiDor* ABaseXiDor,
                                                                     bool ARecenser)
    : TServiceDorvan(AListeProxies, ANetBase, ABaseXiDor), FTable(TableDeBase<TXiRelationRessourceEleve>(ABaseXiDor)) {
  if (!ARecenser) return;
  Recenser<IServiceRelationRessourceEleveDor>(MasqueServicesBaseScolaire());
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceRelationRessourceEleveDor, AListeProxies, ABaseXiDor);
  // A resource number means nothing without its kind, so the proxy is told which tables
  // ANumeroRessource may refer to, depending on AGenreRessource. The cast gives null for another
  // sort of proxy and the declaration is then skipped; a kind without tables gives an empty list.
  if (auto* Proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
          AListeProxies->GetProxy(IServiceRelationRessourceEleveDor::IID).get())) {
    const std::vector<TXiClientServeur_*>* Tables = ABaseXiDor->AssocGenre().Tables(InfoType<TypeGenreRessource>());
    DeclarerParametreNumeroEtGenreArticle(Proxy, u"CreerAvecDates", u"ANumeroRessource",
                                          Tables ? *Tables : std::vector<TXiClientServeur_*>{}, u"AGenreRessource");
  }
}

void TServiceRelationRessourceEleveDor::CreerAvecDates(Cardinal ANumeroRessource, TypeGenreRessource AGenreRessource,
                                                       Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin,
                                                       Cardinal& ANumeroCree) {
  // Cleared first so that a raise from the table leaves 0 with the caller.
  ANumeroCree = 0;
  TypeRelationRessourceEleve R;
  FTable->InitialiserContenu(R);
  R.GenreRessource = AGenreRessource;
  R.NumeroRessource = ANumeroRessource;
  R.NumeroEleve = ANumeroEleve;
  // The dates are stored as received, time of day included. The methods by period below reduce
  // theirs to whole days before they get here.
  R.DateDebut = ADateDebut;
  R.DateFin = ADateFin;
  ANumeroCree = FTable->Creer(R);
  // The language competences of a group's classes linked to the "LVE-A2" pillar: the classes'
  // pillar links are not held by this base yet, so no group is linked.
}

void TServiceRelationRessourceEleveDor::Modifier(Cardinal ANumeroRelationRessourceEleve,
                                                 const TypeRelationRessourceEleve& ARelationRessourceEleve) {
  // The ident has to survive the change: Joindre and DeplacerClasse find their records again by
  // ident after modifying them.
  ModifierSurModeleGardantIdent(FTable, ANumeroRelationRessourceEleve, ARelationRessourceEleve);
}

void TServiceRelationRessourceEleveDor::Detruire(Cardinal ANumeroRelationRessourceEleve) {
  TServicesBase::VerifierArticleSupprimable(FTable, ANumeroRelationRessourceEleve);
  FTable->Supprimer(ANumeroRelationRessourceEleve);
}

// ---- This product's operations by dates

TServiceRelationRessourceEleve::TServiceRelationRessourceEleve(TListeProxiesServicesInvocables* AListeProxies,
                                                               TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceRelationRessourceEleveDor(AListeProxies, ANetBase, ABaseXiDor, false) {
  // One registration per list: when the interface is already there, a further instance on the same
  // list stops here.
  if (AListeProxies->ProxyRecense(IServiceRelationRessourceEleve::IID)) return;
  Recenser<IServiceRelationRessourceEleve>(8);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceRelationRessourceEleve, AListeProxies, ABaseXiDor);
}

TDateTime TServiceRelationRessourceEleve::PremiereDate() {
  const auto* Annee = BaseXiDor()->Parametres<TParametresAnnee>();
  // Gives 0 when the base has no year parameters, as DerniereDate does; callers use the value as a
  // bound without testing it.
  return Annee ? Annee->GetPremiereDate() : 0;
}

TDateTime TServiceRelationRessourceEleve::DerniereDate() {
  const auto* Annee = BaseXiDor()->Parametres<TParametresAnnee>();
  return Annee ? Annee->GetDerniereDate() : 0;
}

// Kind first, then resource and student: the order differs from CreerAvecDates. Resource and
// student are both Cardinal, so swapping them compiles.
Cardinal TServiceRelationRessourceEleve::Creer(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AEleve,
                                               TDateTime ADebut, TDateTime AFin) {
  Cardinal N = 0;
  CreerAvecDates(ARessource, AGenre, AEleve, ADebut, AFin, N);
  return N;
}

void TServiceRelationRessourceEleve::ModifierDebut(Cardinal ANumero, TDateTime ADebut, bool ACascade) {
  DansTransaction(this, [&] {
    TypeRelationRessourceEleve R;
    FTable->LireArticleExistant(ANumero, R);
    // The groups are searched over the class membership's old dates, so this comes before the new
    // start is written. With a class on days 1 to 100 and a new start of 20, a group on 1 to 50
    // becomes 20 to 50, while groups on 1 to 10 or 30 to 50 are untouched. The inner call passes
    // false, so the cascade is one level deep.
    if (ACascade && R.GenreRessource == GR::Classe)
      for (const Cardinal Groupe :
           FTable->RelationsDElevePourGenreSurPeriode(R.NumeroEleve, GR::Groupe, R.DateDebut, R.DateFin)) {
        const TypeRelationRessourceEleve M = FTable->Lire(Groupe);
        // A group membership that ends before the new start is left as it is: starting it after
        // its end would make a membership of no day.
        if (M.DateDebut < ADebut && M.DateFin >= ADebut) ModifierDebut(Groupe, ADebut, false);
      }
    R.DateDebut = ADebut;
    TypeRelationRessourceEleve Nouveau = R;
    Modifier(ANumero, Nouveau);
  });
}

void TServiceRelationRessourceEleve::Joindre(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource,
                                             TDateTime ADebut, TDateTime AFin) {
  // By ident: a deletion may move the records' numbers.
  TCardinalDynArray Idents;
  // The search is widened by a day on both sides to catch a neighbour that merely touches the
  // period: for 11 to 20, a membership on 1 to 10 is found because the search starts at 10.
  for (const Cardinal N : FTable->RelationsDeRessourceEtEleveSurPeriode(AEleve, AGenre, ARessource, ADebut - 1, AFin + 1))
    Idents.push_back(FTable->IdentDeNumero(N));
  // Relies on the list being in date order. Both records are read again at each turn because the
  // start is carried along: 1-5, 6-9 and 10-12 become 1-9 and 10-12, then 1-12. Writing I + 1 <
  // size also keeps an empty list from underflowing.
  for (size_t I = 0; I + 1 < Idents.size(); ++I) {
    const TypeRelationRessourceEleve Premiere = FTable->Lire(FTable->NumeroDeIdent(Idents[I]));
    const TypeRelationRessourceEleve Seconde = FTable->Lire(FTable->NumeroDeIdent(Idents[I + 1]));
    // Only memberships on consecutive days are joined; a gap or an overlap leaves both as they
    // are.
    if (JourMembre(Premiere.DateFin) + 1 != JourMembre(Seconde.DateDebut)) continue;
    // The earlier record goes before the later one is extended, so the two do not cover the same
    // days at any moment. The later record, with its ident, is the one that remains.
    Detruire(FTable->NumeroDeIdent(Idents[I]));
    ModifierDebut(FTable->NumeroDeIdent(Idents[I + 1]), Premiere.DateDebut, false);
  }
}

// Puts student E in class C from day A to day B, or in no class when C is 0, and rebuilds what
// sticks out of the period. With class 5 on days 1 to 20, class 6 on 21 to 40, a move to class 7
// on 10 to 30 and no marks, the result is 5 on 1-9, 7 on 10-30 and 6 on 31-40.
void TServiceRelationRessourceEleve::DeplacerClasse(Cardinal E, Cardinal C, TDateTime A, TDateTime B) {
  auto* Notes = TableDeBase<TXiNoteDEleve>(BaseXi());
  // By ident: a deletion may move the records' numbers.
  TCardinalDynArray L;
  for (const Cardinal N : FTable->RelationsDElevePourGenreSurPeriode(E, GR::Classe, A, B)) L.push_back(FTable->IdentDeNumero(N));
  // P is the first day of the period not yet dealt with. Each membership moves it to the day after
  // its own end, which requires the list to be in date order.
  TDateTime P = A;
  bool DerniereQuittee = false;
  TypeRelationRessourceEleve Derniere{};
  TypeEnsembleCardinal Anciennes;
  for (const Cardinal Ident : L) {
    const Cardinal N = FTable->NumeroDeIdent(Ident);
    const TypeRelationRessourceEleve M = FTable->Lire(N);
    Anciennes.Ajouter(M.NumeroRessource);
    const TDateTime D0 = JourMembre(M.DateDebut), F0 = JourMembre(M.DateFin);
    // Days without a class before this membership go to C; when C is 0 they stay without one.
    if (D0 > P && C != 0) {
      Creer(GR::Classe, C, E, P, D0 - 1);
    } else if (D0 < P) {
      // The membership began before the period: its record is shortened first, then the earlier
      // days are written back as a new record of the same class. In the example the record for
      // class 5 becomes 10-20 and a new one takes 1-9.
      ModifierDebut(N, P, false);
      Creer(GR::Classe, M.NumeroRessource, E, D0, P - 1);
    }
    // Reset at each turn because the step after the loop concerns the last membership alone, and
    // only if it was taken out of its class.
    DerniereQuittee = false;
    if (M.NumeroRessource != C) {
      const TDateTime S0 = std::max(D0, P), F = std::min(F0, B);
      // The upper bound is the last instant of day F, so a mark given during that day counts and
      // one at the next midnight does not.
      const TDateTime DerniereNote = JourMembre(Notes->GetDateDernierDevoirEntre(E, S0, F + 1 - 1e-9));
      // The move starts the day after the last mark. With a mark on day 14 in the example, class 5
      // keeps 10-14 and class 7 starts at 15. A mark on day F itself puts S past F: with C other
      // than 0 the record is then left whole in its old class.
      const TDateTime S = std::max(DerniereNote + 1, S0);
      if (C == 0) {
        // With no new class the record is deleted, and the days up to the last mark, if there is
        // one, are written back for the old class.
        Detruire(FTable->NumeroDeIdent(Ident));
        if (DerniereNote >= S0) Creer(GR::Classe, M.NumeroRessource, E, S0, DerniereNote);
        DerniereQuittee = true;
      } else if (S <= F) {
        // The same record is reused for the new class and cut to the period; the old class's days
        // up to the last mark then get a record of their own.
        TypeRelationRessourceEleve Deplacee = M;
        Deplacee.NumeroRessource = C;
        Deplacee.DateDebut = S;
        Deplacee.DateFin = F;
        Modifier(FTable->NumeroDeIdent(Ident), Deplacee);
        if (DerniereNote >= S0) Creer(GR::Classe, M.NumeroRessource, E, S0, DerniereNote);
        DerniereQuittee = true;
      }
    }
    // M was read before the changes, so Derniere still has the original last day, which the step
    // after the loop needs.
    Derniere = M;
    P = F0 + 1;
  }
  // Fills the end of the period. A student with no class membership in it skips the loop and gets
  // a single record from A to B here.
  if (P <= B && C != 0) Creer(GR::Classe, C, E, P, B);
  // The last record was moved or deleted although it ran past B, so the days after B are given
  // back to its class: 31-40 for class 6 in the example. When it was left whole it still covers
  // them.
  if (DerniereQuittee && JourMembre(Derniere.DateFin) > B)
    Creer(GR::Classe, Derniere.NumeroRessource, E, B + 1, JourMembre(Derniere.DateFin));
  if (C != 0) Joindre(E, GR::Classe, C, A, B);
  // The pieces a class keeps side by side (cut at the period's start, kept up to a mark) are one
  // membership again: a student who keeps his class keeps it as it was.
  for (Integer I = 0; I < Anciennes.Count(); ++I)
    if (Anciennes.GetElement(I) != C) Joindre(E, GR::Classe, Anciennes.GetElement(I), A, B);
}

// Counts the students who are in the group while they are in the class, over the school year. It
// reads the table as it stands, so callers change the memberships first.
Integer TServiceRelationRessourceEleve::ElevesDeClasseDansGroupe(Cardinal AClasse, Cardinal AGroupe) {
  const TDateTime Debut = PremiereDate(), Fin = DerniereDate();
  Integer Nombre = 0;
  const TypeEnsembleCardinal Eleves = FTable->ElevesDeRessourceSurPeriode(AClasse, GR::Classe, Debut, Fin);
  for (Integer I = 0; I < Eleves.Count(); ++I) {
    const Cardinal E = Eleves.GetElement(I);
    bool Dedans = false;
    for (const Cardinal K : FTable->RelationsDeRessourceEtEleveSurPeriode(E, GR::Classe, AClasse, Debut, Fin)) {
      const TypeRelationRessourceEleve R = FTable->Lire(K);
      // The group is looked for within the days spent in the class: a student in the class on days
      // 1 to 50 who joins the group on day 60 is not counted. The flag keeps a student with
      // several spells in the class from counting twice.
      if (FTable->EleveEstDansRessourceSurPeriode(E, GR::Groupe, AGroupe, std::max(R.DateDebut, Debut),
                                                  std::min(R.DateFin, Fin)))
        Dedans = true;
    }
    if (Dedans) ++Nombre;
  }
  return Nombre;
}

void TServiceRelationRessourceEleve::ActualiserServicesDeGroupes(Cardinal AEleve, const TypeEnsembleCardinal& AQuittees,
                                                                 const TypeEnsembleCardinal& ARejointes,
                                                                 TDateTime ADebut, TDateTime AFin) {
  if (AQuittees.Count() == 0 && ARejointes.Count() == 0) return;
  auto* Services = TableDeBase<TXiService>(BaseXi());
  const TRef<IServiceService> ServiceServices = ServiceRecense<IServiceService>(ListeProxies());
  const TypeEnsembleCardinal Groupes = FTable->RessourcesDElevePourGenreSurPeriode(GR::Groupe, AEleve, ADebut, AFin);
  for (Integer I = 0; I < Groupes.Count(); ++I) {
    const Cardinal Groupe = Groupes.GetElement(I);
    for (Integer J = 0; J < ARejointes.Count(); ++J) {
      const Cardinal Classe = ARejointes.GetElement(J);
      // A count of 1 means that this student is the only one bringing the class into the group, so
      // the class has just arrived and needs its part of the services. With 2 or more, another
      // student had already brought it in.
      if (ElevesDeClasseDansGroupe(Classe, Groupe) != 1) continue;
      for (const Cardinal S : Services->GetListeServicesDeGroupe(Groupe, false)) {
        Cardinal Cree = 0;
        ServiceServices->CreerServicePartieGroupePourClasse(S, Classe, Cree);
      }
    }
    for (Integer J = 0; J < AQuittees.Count(); ++J) {
      const Cardinal Classe = AQuittees.GetElement(J);
      // A count of 0 means that nobody links the class to the group any longer. An exception from
      // the deletion is not caught here and reaches the caller.
      if (ElevesDeClasseDansGroupe(Classe, Groupe) != 0) continue;
      for (const Cardinal S : Services->GetListeServicesDeGroupeDeClasse(Groupe, Classe, true))
        ServiceServices->Supprimer(S);
    }
  }
}

void TServiceRelationRessourceEleve::AffecterEleveALaClasse(Cardinal ANumeroEleve, Cardinal ANumeroClasse,
                                                            TDateTime ADateDebut, TDateTime ADateFin) {
  VerifierReference<TXiEleve>(BaseXi(), ANumeroEleve, false);
  // Class 0 is accepted, unlike student 0: it means taking the student out of his class.
  VerifierReference<TXiClasse>(BaseXi(), ANumeroClasse);
  const TDateTime A = JourMembre(ADateDebut), B = JourMembre(ADateFin);
  // A period whose last day precedes its first changes nothing and raises nothing.
  if (A > B) return;
  if (ANumeroClasse == 0) {
    // Done before the class changes: leaving a group looks up the student's classes on those days
    // to find the services to drop, and the marks it deletes no longer hold him in his class in
    // DeplacerClasse.
    const TypeEnsembleCardinal Groupes = FTable->RessourcesDElevePourGenreSurPeriode(GR::Groupe, ANumeroEleve, A, B);
    for (Integer I = 0; I < Groupes.Count(); ++I) SupprimerEleveDuGroupe(ANumeroEleve, Groupes.GetElement(I), A, B);
  }
  // The student's class over the year: that of his class membership ending last.
  const auto ClasseDeLAnnee = [&] {
    const TCardinalDynArray L =
        FTable->RelationsDElevePourGenreSurPeriode(ANumeroEleve, GR::Classe, PremiereDate(), DerniereDate());
    return L.empty() ? Cardinal(0) : FTable->Lire(L.back()).NumeroRessource;
  };
  // The classes of the period and the class of the year are both taken before the move, since they
  // cannot be found from the table afterwards.
  const TypeEnsembleCardinal K1 = FTable->RessourcesDElevePourGenreSurPeriode(GR::Classe, ANumeroEleve, A, B);
  const Cardinal Y1 = ClasseDeLAnnee();
  DeplacerClasse(ANumeroEleve, ANumeroClasse, A, B);
  // A change in the middle of a spell can leave the year's class as it was: moving days 10 to 20
  // of a class that runs to the year's end keeps that class last, and the competences are not
  // touched.
  if (const Cardinal Y2 = ClasseDeLAnnee(); Y1 != Y2)
    ServiceRecense<IServiceRelationElevePilierDeCompetence>(ListeProxies())
        ->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(ANumeroEleve, Y2, Y1);
  // Compared with K1, this gives the classes left and joined: {5, 6} before and {5, 7} after give
  // 6 left and 7 joined. A class kept up to a mark is in both sets, so its services stay.
  const TypeEnsembleCardinal K2 = FTable->RessourcesDElevePourGenreSurPeriode(GR::Classe, ANumeroEleve, A, B);
  TypeEnsembleCardinal Quittees, Rejointes;
  for (Integer I = 0; I < K1.Count(); ++I)
    if (!K2.Contient(K1.GetElement(I))) Quittees.Ajouter(K1.GetElement(I));
  for (Integer I = 0; I < K2.Count(); ++I)
    if (!K1.Contient(K2.GetElement(I))) Rejointes.Ajouter(K2.GetElement(I));
  ActualiserServicesDeGroupes(ANumeroEleve, Quittees, Rejointes, A, B);
}

// Each student in a nested level of his own: a student that fails leaves nothing behind.
TRef<IResultat> TServiceRelationRessourceEleve::AffecterClasseTableauEleves(const TCardinalDynArray& ATableauEleves,
                                                                           Cardinal ANumeroClasse, TDateTime ADateDebut,
                                                                           TDateTime ADateFin,
                                                                           TypeOptionOperationTableau AOption) {
  return OperationTableau(this, TableDeBase<TXiEleve>(BaseXi()), TGenreOperationTableau::Modification, ATableauEleves,
                          AOption, [&](Cardinal E) {
                            DansTransaction(this, [&] { AffecterEleveALaClasse(E, ANumeroClasse, ADateDebut, ADateFin); });
                          });
}

void TServiceRelationRessourceEleve::AjouterEleveAuGroupe(Cardinal ANumeroEleve, Cardinal ANumeroGroupe,
                                                          TDateTime ADateDebut, TDateTime ADateFin) {
  VerifierReference<TXiGroupe>(BaseXi(), ANumeroGroupe, false);
  VerifierReference<TXiEleve>(BaseXi(), ANumeroEleve, false);
  const TDateTime A = JourMembre(ADateDebut), B = JourMembre(ADateFin);
  DansTransaction(this, [&] {
    // P is the first day still to be covered. With a period of 10 to 30 and memberships on 15-20
    // and 25-40, the first is pulled back to 10, the second to 21, and Joindre makes them 10-40.
    TDateTime P = A;
    for (const Cardinal N :
         FTable->RelationsDeRessourceEtEleveSurPeriode(ANumeroEleve, GR::Groupe, ANumeroGroupe, A, DateSansFin)) {
      const TypeRelationRessourceEleve M = FTable->Lire(N);
      // The search has no upper limit, so a membership starting after the period ends the walk
      // unchanged.
      if (JourMembre(M.DateDebut) > B) break;
      if (JourMembre(M.DateDebut) > A) ModifierDebut(N, P, false);
      P = JourMembre(M.DateFin) + 1;
    }
    // Adds the days left uncovered: all of them without a membership, or 13 to 30 after one on 1
    // to 12, which Joindre then turns into 1 to 30.
    if (P <= B) Creer(GR::Groupe, ANumeroGroupe, ANumeroEleve, P, B);
    Joindre(ANumeroEleve, GR::Groupe, ANumeroGroupe, A, B);
    // The group's services without class get a part for each of the student's classes.
    auto* Services = TableDeBase<TXiService>(BaseXi());
    const TRef<IServiceService> ServiceServices = ServiceRecense<IServiceService>(ListeProxies());
    const TypeEnsembleCardinal Classes = FTable->RessourcesDElevePourGenreSurPeriode(GR::Classe, ANumeroEleve, A, B);
    for (const Cardinal S : Services->GetListeServicesDeGroupe(ANumeroGroupe, false)) {
      const TypeService Service = Services->Lire(S);
      for (Integer I = 0; I < Classes.Count(); ++I) {
        const Cardinal Classe = Classes.GetElement(I);
        // Skips a class that already has its part, recognised by the same kind, subject, class,
        // group and teacher; adding a second student of the class thus creates no duplicate.
        if (Services->GetNumeroService(Service.GenreService, Service.NumeroMatiere, Classe, ANumeroGroupe,
                                       Service.NumeroProfesseur))
          continue;
        // A part that cannot be created is journalled and passed over: the exception stops here,
        // so it does not undo the membership.
        try {
          Cardinal Cree = 0;
          ServiceServices->CreerServicePartieGroupePourClasse(S, Classe, Cree);
        } catch (const Exception&) {
          JournaliserExceptionIgnoree(u"AjouterEleveAuGroupe : service de partie de groupe");
        }
      }
    }
    const auto* Base = dynamic_cast<TBaseXiDor*>(BaseXi());
    const auto* Groupes = Base ? static_cast<const TRequetesGroupe*>(Base->RequetesGroupe()) : nullptr;
    // Evaluated after the membership is written, over the same days; a base of another type yields
    // Aucun.
    ServiceRecense<IServiceGroupe>(ListeProxies())
        ->ModifierGenreNotation(ANumeroGroupe, Groupes ? Groupes->GenreNotationDeGroupe(ANumeroGroupe, A, B)
                                                       : TypeGenreNotation::Aucun);
  });
}

TRef<IResultat> TServiceRelationRessourceEleve::AjouterEleveAuTableauGroupes(const TCardinalDynArray& ATableauGroupe,
                                                                            Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                                            TDateTime ADateFin,
                                                                            TypeOptionOperationTableau AOption) {
  return OperationTableau(this, TableDeBase<TXiGroupe>(BaseXi()), TGenreOperationTableau::Modification, ATableauGroupe,
                          AOption, [&](Cardinal N) { AjouterEleveAuGroupe(ANumeroEleve, N, ADateDebut, ADateFin); });
}

void TServiceRelationRessourceEleve::SupprimerEleveDuGroupe(Cardinal ANumeroEleve, Cardinal ANumeroGroupe,
                                                            TDateTime ADateDebut, TDateTime ADateFin) {
  const TDateTime A = JourMembre(ADateDebut), B = JourMembre(ADateFin);
  // Collected by ident up front, since each removal below may delete, cut or create records of
  // this very group.
  TCardinalDynArray Idents;
  for (const Cardinal N : FTable->RelationsDeRessourceEtEleveSurPeriode(ANumeroEleve, GR::Groupe, ANumeroGroupe, A, B))
    Idents.push_back(FTable->IdentDeNumero(N));
  for (const Cardinal Ident : Idents) SupprimerRelationGroupeEleve(FTable->NumeroDeIdent(Ident), A, B);
  ServiceRecense<IServiceGroupe>(ListeProxies())->ActualiserGenreNotation(ANumeroGroupe);
}

void TServiceRelationRessourceEleve::SupprimerRelationGroupeEleve(Cardinal ANumeroRelation, TDateTime ADateDebut,
                                                                  TDateTime ADateFin) {
  TypeRelationRessourceEleve M;
  FTable->LireArticleExistant(ANumeroRelation, M);
  TDateTime A = JourMembre(ADateDebut), B = JourMembre(ADateFin);
  // A membership of another kind, or one outside the period, is left alone without an error.
  if (M.GenreRessource != GR::Groupe || !RelationSurPeriode(M, A, B)) return;
  const Cardinal E = M.NumeroEleve, Groupe = M.NumeroRessource;
  const TDateTime Debut = JourMembre(M.DateDebut), Fin = JourMembre(M.DateFin);
  // From here on A and B bound the days really left: a call for 0 to 20 on a membership of 10 to
  // 40 works on 10 to 20.
  A = std::max(A, Debut);
  B = std::min(B, Fin);
  const TListeProxiesServicesInvocables* S = ListeProxies();
  // The student's marks of the group's services dated in the days left: each one journalled.
  auto* Services = TableDeBase<TXiService>(BaseXi());
  auto* Devoirs = TableDeBase<TXiDevoir>(BaseXi());
  auto* Notes = TableDeBase<TXiNoteDEleve>(BaseXi());
  const TRef<IServiceNoteDEleve> ServiceNotes = ServiceRecense<IServiceNoteDEleve>(S);
  // By ident: a deletion may move the marks' numbers.
  TCardinalDynArray IdentsNotes;
  for (const Cardinal Note : Notes->GetListeNotesDEleveEntre(E, A, B + 1 - 1e-9)) IdentsNotes.push_back(Notes->IdentDeNumero(Note));
  for (const Cardinal IdentNote : IdentsNotes) {
    const Cardinal Note = Notes->NumeroDeIdent(IdentNote);
    // A mark that no longer has a number has nothing left to delete.
    if (Note == 0) continue;
    const Cardinal NumeroDevoir = Notes->Lire(Note).NumeroDevoir;
    TypeDevoir Devoir{};  // all zero when the test is gone
    Devoirs->LireArticle(NumeroDevoir, Devoir);
    // Marks from the class's own services or from other groups are kept; only those whose service
    // belongs to this group go on to the deletion.
    if (Services->GetNumeroGroupe(Devoir.NumeroService) != Groupe) continue;
    ServiceNotes->Supprimer(Note, true);
    AjouterEvenementSiPublie(u"Base", u"Information", u"Note supprimée à la sortie d'un groupe : élève " + IntToStr(Integer(E)),
                             u"devoir " + IntToStr(Integer(NumeroDevoir)) + u", date " +
                                 FormaterFlottantGeneral(Devoir.DateDevoir),
                             1);
  }
  const TypeEnsembleCardinal Classes = FTable->RessourcesDElevePourGenreSurPeriode(GR::Classe, E, A, B);
  // For a membership on days 1 to 40: leaving 1-40 deletes it, leaving 1-10 makes it start on 11,
  // leaving 30-40 makes it end on 29, and leaving 10-20 makes it end on 9 with a new record for
  // 21-40. M keeps the original last day that the new record needs.
  if (A == Debut && B == Fin) {
    Detruire(ANumeroRelation);
  } else if (A == Debut) {
    ModifierDebut(ANumeroRelation, B + 1, false);
  } else {
    ModifierArticleVerifie(FTable, ANumeroRelation, [&](TypeRelationRessourceEleve& R) { R.DateFin = A - 1; });
    if (B + 1 <= Fin) Creer(GR::Groupe, Groupe, E, B + 1, M.DateFin);
  }
  for (Integer I = 0; I < Classes.Count(); ++I) {
    const Cardinal Classe = Classes.GetElement(I);
    // Counted after the cut and over the whole year: in the 10-20 case the student is still in the
    // group on other days, so the class normally keeps its services.
    if (ElevesDeClasseDansGroupe(Classe, Groupe) != 0) continue;
    // An exception while dropping the services is journalled and the departure from the group
    // stands; the same goes for the notation update below.
    try {
      ServiceRecense<IServiceService>(S)->SupprimerTableau(Services->GetListeServicesDeGroupeDeClasse(Groupe, Classe, true),
                                                           OOT_AnnulerSiErreur);
    } catch (const Exception&) {
      JournaliserExceptionIgnoree(u"SupprimerRelationGroupeEleve : services de la classe");
    }
  }
  try {
    ServiceRecense<IServiceGroupe>(S)->ActualiserGenreNotation(Groupe);
  } catch (const Exception&) {
    JournaliserExceptionIgnoree(u"SupprimerRelationGroupeEleve : notation du groupe");
  }
}

TRef<IResultat> TServiceRelationRessourceEleve::ModifierDateDebutTableau(const TCardinalDynArray& ATableauRelationRessourceEleve,
                                                                        TDateTime ADateDebut,
                                                                        TypeOptionOperationTableau AOption) {
  // The cascade is on: for a class membership, the student's group memberships that began earlier
  // follow the new start.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauRelationRessourceEleve, AOption,
                          [&](Cardinal N) { ModifierDebut(N, JourMembre(ADateDebut), true); });
}

TRef<IResultat> TServiceRelationRessourceEleve::ModifierDateFinTableau(const TCardinalDynArray& ATableauRelationRessourceEleve,
                                                                      TDateTime ADateFin,
                                                                      TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauRelationRessourceEleve, AOption,
                          [&](Cardinal N) {
                            // The end date is written on this record alone; group memberships do
                            // not follow it as they do for the start date.
                            ModifierArticleVerifie(FTable, N, [&](TypeRelationRessourceEleve& R) { R.DateFin = JourMembre(ADateFin); });
                          });
}

// The three flags are not used.
void TServiceRelationRessourceEleve::Supprimer(Cardinal ANumeroRelationRessourceEleve, Boolean, Boolean, Boolean) {
  TServicesBase::VerifierArticleSupprimable(FTable, ANumeroRelationRessourceEleve);
  DansTransaction(this, [&] {
    // Read before the deletion, because the student and the class are needed once the record is
    // gone.
    const TypeRelationRessourceEleve R = FTable->Lire(ANumeroRelationRessourceEleve);
    Detruire(ANumeroRelationRessourceEleve);
    // Leaves the lambda with the deletion done; only a class has group services to bring up to
    // date.
    if (R.GenreRessource != GR::Classe) return;
    TypeEnsembleCardinal Quittee, Aucune;
    Quittee.Ajouter(R.NumeroRessource);
    // Runs over the whole year, not just the deleted days. The joined set is empty, so services
    // can be deleted here but not created.
    ActualiserServicesDeGroupes(R.NumeroEleve, Quittee, Aucune, PremiereDate(), DerniereDate());
  });
}

TRef<IResultat> TServiceRelationRessourceEleve::SupprimerTableau(const TCardinalDynArray& ATableauRelationsRessourceEleve,
                                                                Boolean AGestionParEleve, Boolean ASupprimerLiensAuto,
                                                                Boolean AGestionEleveDelegue,
                                                                TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauRelationsRessourceEleve, AOption, [&](Cardinal N) {
    Supprimer(N, AGestionParEleve, ASupprimerLiensAuto, AGestionEleveDelegue);
  });
}

QV_SERVICE_LOCAL(TServiceRelationRessourceEleveDor)
QV_SERVICE_LOCAL(TServiceRelationRessourceEleve)

}  // namespace qv
