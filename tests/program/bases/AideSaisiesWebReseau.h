// The web entries over a served school base: a small school made through the base's checked
// creations (the teacher MARTIN with his login and the web rights to enter evaluations and
// absences and to make school-life dossiers, class 6A and its pupils, his French service in 6A with its first term,
// his course, a level and a subject for his progressions, the pupil LEA with her login and her
// guardian DURAND, the pupil's modern-language pillar on the service with an item of it, the
// level "acquired", the staff member CPE of 6A, a first pupil's punishment with its scheduling,
// LEA's absence with its follow-up, a dossier subject, LEA's internship in the company Lenoir
// followed by its tutor PETIT and by MARTIN with a visit event and a place for its follow-up, an
// allergy, an orientation, a published news item asking one choice of its answer list, a title),
// and one request per handler kind as a row: its text, and what it leaves in a base, checked by
// the idents the school holds so that the check also reads the base opened again. A row for a
// new handler kind adds its request and its check here.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "core/systeme/HttpChaine.h"
#include "school/services/communication/ServiceInternetCategorie.interface.h"
#include "school/services/communication/ServiceInternetCategorieServeur.interface.h"
#include "school/services/communication/ServiceInternetEnumere.interface.h"
#include "school/services/communication/ServiceInternetInfosDiverses.interface.h"
#include "school/services/communication/ServiceInternetListeReponse.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/services/assessment/ServiceOrientation.interface.h"
#include "school/services/people/ServiceEntreprise.interface.h"
#include "school/services/life/ServiceLieuDossier.interface.h"
#include "school/services/life/ServiceRelationStageProfesseur.interface.h"
#include "school/services/life/ServiceSessionDeStage.interface.h"
#include "school/services/life/ServiceStage.interface.h"
#include "school/services/life/ServiceRelationStageMaitreDeStage.interface.h"
#include "school/services/life/ServiceSujetDeStage.interface.h"
#include "school/services/lists/ServiceCivilite.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/lists/ServiceInfoMedicale.interface.h"
#include "school/services/life/I_ServiceMaitreDeStage.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/assessment/TableDor_ECTSEleve.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/life/TableDor_LieuDossier.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveService.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"
#include "school/tables/people/TableDor_RelationDossierInfoMedical.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/life/TableDor_SuiviStage.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_FonctionEntreprise.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/communication/TableDor_InternetReponseQuest.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/assessment/TableDor_Orientation.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/life/TableDor_RelationStageProfesseur.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/life/TableDor_StatsPageInternet.h"
#include "school/tables/life/TableDor_StatsUtilisateurInternet.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_DossierMedical.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/lists/TableDor_InfoMedicale.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Progression.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/people/TableDor_RelationProgressionProfesseur.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "tests/support/server/EtapesCreationEleveReseau.h"
#include "tests/webentry/AideSaisieHttp.h"
#include "webentry/TypesSaisieHttp.h"

namespace qv::essai {

// A request's text as the web entries' own tests write it: kind, space, user, member, elements.
struct TTexteSaisieHttp : test::BaseCouranteSaisieHttp {
  using BaseCouranteSaisieHttp::Requete;
  using BaseCouranteSaisieHttp::Valeur;
};

// The school of the web entries; every number an ident, read again in any base holding it.
struct TEcoleSaisiesWeb {
  // These stay 0 until PreparerEcoleSaisiesWeb converts the numbers it worked with, near its end.
  // The members repeat the names of that function's locals but do not hold the same thing:
  // E.Classe is an ident for the text of a request, while the local Classe is an article number
  // for links between tables.
  Cardinal Professeur = 0, Classe = 0, Service = 0, Periode = 0, Cours = 0, Niveau = 0, Matiere = 0;
  Cardinal Lea = 0, Responsable = 0, LienLangue = 0, Pilier = 0, Palier = 0;
  Cardinal MetaMatiere = 0, PeriodeDuService = 0;  // the subject's discipline, the service's term
  // Motif and Visite, further down, are articles of the same table, TXiObjetDossier, told apart by
  // their role: Motif is the subject of the punishment and of the school-life dossier, Visite the
  // event of the internship's follow-up.
  Cardinal Item = 0, NiveauAcquis = 0, Personnel = 0, Programmation = 0, Punition = 0, Motif = 0;
  // SuiviAbsence is 0 when the absence came out with no follow-up. The row for absence follow-ups
  // names it as the parent of its new one, so it relies on a value other than 0.
  Cardinal Absence = 0, SuiviAbsence = 0;  // Lea's absence and the follow-up its creation made
  Cardinal Entreprise = 0, Tuteur = 0, Stage = 0;  // Lea's internship, its company and its tutor
  Cardinal LienStageProfesseur = 0, Visite = 0, Atelier = 0;  // the teacher's link, an event, a place
  Cardinal Orientation = 0;  // an orientation the wishes name
  Cardinal Allergie = 0;  // a medical information of the allergies
  Cardinal Actualite = 0, Civilite = 0;  // a news item asking a choice of its answer list, a title
  // CasSaisiesWeb reads positions 0, 1 and 2 without testing the size, so a school meant for its
  // rows needs at least three pupils here. They are in order of creation: position 0 is ELEVE0,
  // the pupil who is punished, marked and reported absent.
  std::vector<Cardinal> Eleves;  // the pupils of 6A, Lea not among them
};

// An article's number in that base from its ident.
template <class T>
Cardinal NumeroDe(TBaseXiVlt& ABase, Cardinal AIdent) {
  // Requests name articles by ident, whereas Lire and the link fields take a number. The checks
  // therefore convert in the base they are given, at the moment they run, instead of keeping a
  // number from the making of the school. T picks the table, so a wrong T asks another table for
  // the same ident.
  return ABase.Table<T>()->NumeroDeIdent(AIdent);
}
template <class T>
Cardinal IdentDe(TBaseXiVlt& ABase, Cardinal ANumero) {
  // The way back from NumeroDe, used when the school is made: creations hand back numbers, and
  // what goes into TEcoleSaisiesWeb has to be turned into an ident first.
  return ABase.Table<T>()->IdentDeNumero(ANumero);
}

// The school year the web entries fall in: 1 September 2026 to 30 June 2027.
inline constexpr Word cAnneeSaisiesWeb = 2026;

// The school made in ABase through its checked creations and the services of AListe, with
// AEleves pupils in 6A (in a served base, inside a transaction level the caller validates).
inline TEcoleSaisiesWeb PreparerEcoleSaisiesWeb(TBaseXiVlt& ABase, TListeProxiesServicesInvocables* AListe,
                                                int AEleves = 3) {
  // Two kinds of value live side by side from here on: the locals hold article numbers, used to
  // link articles while the school is built, and E holds idents. E.Professeur and E.Eleves are
  // filled on the way, the other members in one block once the articles exist. Both kinds are
  // plain Cardinals, so the compiler does not catch a mix-up.
  TEcoleSaisiesWeb E;
  // With the constant at 2026 these are 1 September 2026 and 30 June 2027. They come back as the
  // bounds of the pupils' links to the class and of the news item's publication, so moving the
  // year moves those with it. The dates written inside the requests are literals and would have to
  // be changed by hand.
  const TDateTime Rentree = EncodeDate(cAnneeSaisiesWeb, 9, 1), Fin = EncodeDate(cAnneeSaisiesWeb + 1, 6, 30);
  ABase.Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, Fin, Rentree);
  const Cardinal Profil = test::CreerProfilProfesseur(ABase, u"Web");
  // The three rights answer to three rows of CasSaisiesWeb: evaluations (kind 21), school-life
  // dossiers (kind 27) and the roll call (kind 7). They are put on the profile, which is then
  // handed to the teacher's creation, and not on the teacher himself.
  ModifierArticleExistant(ABase.Table<TXiAutorisationProfesseur>(), Profil, [](TypeAutorisationProfesseur& A) {
    A.AutInternet.AutCompetence.SaisirEvaluations = true;
    A.AutInternet.CreerDossierVieScolaire = true;
    A.AutInternet.AutAbsence.AutoriserSaisie = true;
  });
  // This creation gives back an ident, unlike the service creations below, which fill a number.
  // The password given here is the one the rows for the login and for the password send back, in
  // lower case, as the current one.
  E.Professeur = test::CreerProfesseurAvecLogin(ABase, u"MARTIN", u"MARTIN", u"SECRET", Profil);
  // The links made below (service, punishment, internship, course) need the teacher's number, so
  // the ident is converted once here.
  const Cardinal Professeur = NumeroDe<TXiProfesseur>(ABase, E.Professeur);
  // Calling front() needs a list that is not empty: the base must already hold a level when this
  // function is called. The same goes for the disciplines, whose first one is given to the subject
  // just below.
  const Cardinal Niveau = ABase.Table<TXiNiveau>()->ListeNumeros().front();
  Cardinal Matiere = 0, Classe = 0;
  GetServiceMatiere(AListe)->Creer(u"Français web", u"FRW", ABase.Table<TXiMetaMatiere>()->ListeNumeros().front(), 0, false,
                                   false, Matiere);
  GetServiceClasse(AListe)->Creer(u"6A", false, Classe);
  // The creation of a class takes no level, so the level is written afterwards on the article just
  // made. It is the same one that E.Niveau gives to the progression's request.
  ModifierArticleExistant(ABase.Table<TXiClasse>(), Classe, [&](TypeClasse& C) { C.NumeroNiveau = Niveau; });
  // The service ties together the subject, the class and the teacher made above, so it has to come
  // after the three of them. Most of the teacher's rows then name it in their requests, and it is
  // by this link that DevoirsCommentes finds the tests of a sheet.
  const Cardinal Service = CreerArticleVide(ABase.Table<TXiService>(), [&](TypeService& S) {
    S.NumeroMatiere = Matiere;
    S.NumeroClasse = Classe;
    S.NumeroProfesseur = Professeur;
  });
  // The term is one of the base's predefined periods and is looked up, not created.
  const Cardinal Periode = ABase.Table<TXiPeriodeNotation>()->GetNumeroPeriodePredefinie(pnTrimestre1);
  // The service's own link to the term is kept apart from the term itself: the check of the report
  // card looks up the ECTS line by the pupil and this link, not by the pupil and the term.
  const Cardinal PeriodeDuService =
      CreerArticleVide(ABase.Table<TXiRelationPeriodeNotationService>(), [&](TypeRelationPeriodeNotationService& R) {
    R.NumeroService = Service;
    R.NumeroPeriodeNotation = Periode;
  });
  // The function takes a pupil's number, not an ident, and reads Classe, Rentree and Fin by
  // reference, so it must come after the class has been created. The link covers the whole school
  // year, which holds the dates of the requests made for the class's pupils.
  const auto DansLaClasse = [&](Cardinal AEleve) {
    CreerArticleVide(ABase.Table<TXiRelationRessourceEleve>(), [&](TypeRelationRessourceEleve& R) {
      R.GenreRessource = TypeGenreRessource::Classe;
      R.NumeroRessource = Classe;
      R.NumeroEleve = AEleve;
      R.DateDebut = Rentree;
      R.DateFin = Fin;
    });
  };
  for (int I = 0; I < AEleves; ++I) {
    Cardinal N = 0;
    // N is filled with the new pupil's number. The class link uses that number directly, and the
    // ident is what goes into the list.
    GetServiceEleve(AListe)->Creer(u"ELEVE" + IntToStr(I), u"Paul", EncodeDate(2014, 1, 1) + I, N);
    DansLaClasse(N);
    E.Eleves.push_back(IdentDe<TXiEleve>(ABase, N));
  }
  // Lea, with her own login, her guardian and her modern-language pillar on the service.
  const Cardinal Lea =
      test::CreerEleve(ABase, u"LEA", test::CreerAuthentifiant(ABase, u"LEALOGIN", GAut_Dorvan, GConnex_Eleves));
  // Lea joins the class like the others but is left out of E.Eleves. Her absence, made below,
  // therefore does not disturb the roll call's check, which expects exactly one absence for
  // E.Eleves[0].
  DansLaClasse(Lea);
  Cardinal Responsable = 0;
  GetServiceResponsable(AListe)->Creer(u"DURAND", u"Paul", u"", 0, Responsable);
  // The guardian's creation does not mention the pupil, so this link is what ties DURAND to Lea.
  // The rows of the parents' space are sent under the guardian's ident and carry Lea as their
  // member.
  CreerArticleVide(ABase.Table<TXiRelationEleveResponsable>(), [&](TypeRelationEleveResponsable& R) {
    R.NumeroEleve = Lea;
    R.NumeroResponsable = Responsable;
    R.ResponsableLegal = 1;
  });
  // The base may already hold this article: the lookup returns 0 when it does not, and it is made
  // in that case alone, so that a prepared base does not end up with two. The modern-language
  // pillar just after follows the same rule.
  Cardinal Palier = ABase.Table<TXiPalier>()->GetNumeroPalierP3();
  if (Palier == 0)
    Palier = CreerArticleVide(ABase.Table<TXiPalier>(), [](TypePalier& P) { P.Code = P.Libelle = u"P3"; });
  // The pillar is looked up by the table's own search and, when missing, made with the code
  // LVE-A2. Either way Pilier is a usable number for the link, the element and the item below.
  Cardinal Pilier = ABase.Table<TXiPilierDeCompetence>()->GetPilierLVEA2();
  if (Pilier == 0)
    Pilier = CreerArticleVide(ABase.Table<TXiPilierDeCompetence>(), [](TypePilierDeCompetence& P) { P.Code = u"LVE-A2"; });
  // This one link gathers Lea, the pillar, the level "P3" and the service. Two rows meet on it:
  // the competences entry writes its observation and date there, and the language entry for the
  // brevet must end up pointing to it.
  const Cardinal Lien = CreerArticleVide(ABase.Table<TXiRelationElevePilierDeCompetence>(),
                                         [&](TypeRelationElevePilierDeCompetence& R) {
                                           R.NumeroEleve = Lea;
                                           R.NumeroPilierDeCompetence = Pilier;
                                           R.NumeroPalier = Palier;
                                           R.NumeroService = Service;
                                         });
  // An item of the pillar and a level to reach it.
  const Cardinal ElementPilier = CreerArticleVide(ABase.Table<TXiElementPilierDeCompetence>(), [&](TypeElementPilierDeCompetence& X) {
    X.NumeroPilierDeCompetence = Pilier;
    X.NumeroPalier = Palier;
    X.Libelle = u"Comprendre";
  });
  // The item is what an evaluation bears on: the evaluations row names it twice, once for the
  // evaluation itself and once under the pupil with the level she reached.
  const Cardinal Item = CreerArticleVide(ABase.Table<TXiCompetence>(), [&](TypeCompetence& C) {
    C.NumeroElementPilierDeCompetence = ElementPilier;
    C.Ordre = 1;
    C.Libelle = C.IdCompetence = u"Comprendre un texte";
  });
  // The level is recognised by its origin, not by its label, which may differ from one base to
  // another. If several articles carry that origin the last one read wins; if none does, the
  // variable stays 0 and one is created.
  Cardinal NiveauAcquis = 0;
  for (const Cardinal N : ABase.Table<TXiNiveauDAcquisition>()->ListeNumeros())
    if (ABase.Table<TXiNiveauDAcquisition>()->Lire(N).OrigineCreation == OCNDA_Acquis) NiveauAcquis = N;
  if (NiveauAcquis == 0)
    NiveauAcquis = CreerArticleVide(ABase.Table<TXiNiveauDAcquisition>(), [&](TypeNiveauDAcquisition& N) {
      N.OrigineCreation = OCNDA_Acquis;
      // The order is worked out from the number of articles and not written as a constant, because
      // the table may already hold other levels that have their own order.
      N.Ordre = static_cast<Integer>(ABase.Table<TXiNiveauDAcquisition>()->NombreArticles()) + 1;
      N.Libelle = u"Acquis";
    });
  // The staff member, whom his service gives every class (6A); the first pupil's detention,
  // asked by the teacher, once scheduled.
  Cardinal Personnel = 0;
  // The class 6A already exists at this point, so it is among the classes the service gives to the
  // staff member. He is the user of the two rows sent from the school's space, punishments and
  // absence follow-ups.
  GetServicePersonnel(AListe)->Creer(u"CPE", u"Anne", Personnel);
  const Cardinal Motif = CreerArticleVide(ABase.Table<TXiObjetDossier>(), [](TypeObjetDossier& O) { O.Libelle = u"Bavardage"; });
  const Cardinal Retenue = CreerArticleVide(ABase.Table<TXiNaturePunition>(), [](TypeNaturePunition& N) {
    N.Libelle = u"Retenue 2h";
    N.GenrePunition = GP_Retenues;
  });
  // The punishment needs its subject, its nature and its pupil to exist first. The pupil comes
  // from E.Eleves, which holds idents, hence the conversion back to a number.
  const Cardinal Punition = CreerArticleVide(ABase.Table<TXiPunition>(), [&](TypePunition& P) {
    P.NumeroEleve = NumeroDe<TXiEleve>(ABase, E.Eleves[0]);
    P.NumeroNaturePunition = Retenue;
    P.NumeroObjetDossier = Motif;
    P.NumeroProfesseurDemandeur = Professeur;
    P.DateDemande = EncodeDate(cAnneeSaisiesWeb, 9, 14);
  });
  // The scheduling sets the day planned, 23 September 2026, nine days after the request of the
  // 14th. The day on which it was done is not given here: the punishments row enters it, and its
  // check would prove nothing if it were already filled with that date.
  const Cardinal Programmation = CreerArticleVide(ABase.Table<TXiProgrammationPunition>(), [&](TypeProgrammationPunition& P) {
    P.NumeroPunition = Punition;
    P.DateExecution = EncodeDate(cAnneeSaisiesWeb, 9, 23);
  });
  // Lea's absence, which its service gives its first follow-up.
  TypeAbsenceEleve AbsenceLea{};
  // The table's initial content is written first and the absence's own values after it. In the
  // other order the initialisation could overwrite the pupil and the places.
  ABase.Table<TXiAbsenceEleve>()->InitialiserContenu(AbsenceLea);
  AbsenceLea.NumeroEleve = Lea;
  // Places 10 to 11 differ from the 4 to 5 that AbsencesSaisies writes, so an absence entered by
  // the roll call can be told from this one.
  AbsenceLea.PlaceDebut = 10;
  AbsenceLea.PlaceFin = 11;
  AbsenceLea.DemiJourneesBulletin = -1;
  Cardinal Absence = 0;
  // The creation goes through the service and not straight to the table, because it is the service
  // that adds the follow-up read on the next line.
  GetServiceAbsenceEleve(AListe)->Creer(AbsenceLea, true, Absence);
  const TCardinalDynArray Suivis = ABase.Table<TXiSuiviAbsenceRetard>()->GetListeSuivisDElement(Absence, GAR_Absence);
  // Lea's internship in the company Lenoir, followed by its tutor PETIT and by the teacher, with
  // a visit event and the company's workshop for its follow-up.
  Cardinal Entreprise = 0, Tuteur = 0, Session = 0, Sujet = 0, Stage = 0, LienStage = 0, LienStageProfesseur = 0,
           Atelier = 0;
  // The order follows what each creation needs: the tutor takes the company, the internship takes
  // the session, Lea, the company and the subject, and the two links take the internship. The
  // session, the subject and the tutor's link serve this chain alone, and their numbers are not
  // kept in E.
  GetServiceEntreprise(AListe)->Creer(u"Lenoir", Entreprise);
  GetServiceMaitreDeStage(AListe)->Creer(Entreprise, u"PETIT", u"Marc", Tuteur);
  GetServiceSessionDeStage(AListe)->Creer(u"Stage de 3e", Session);
  GetServiceSujetDeStage(AListe)->Creer(u"Découverte", Sujet);
  GetServiceStage(AListe)->Creer(Session, Lea, Entreprise, Sujet, Stage);
  GetServiceRelationStageMaitreDeStage(AListe)->Creer(Stage, Tuteur, LienStage);
  // This link is kept in E because the teacher's appraisal of the internship is stored on it:
  // AppreciationDuStage reads it there after the internship row.
  GetServiceRelationStageProfesseur(AListe)->Creer(Stage, Professeur, LienStageProfesseur);
  const Cardinal Visite =
      CreerArticleVide(ABase.Table<TXiObjetDossier>(), [](TypeObjetDossier& O) { O.Libelle = u"Visite de stage"; });
  // The place is created for internships (LD_Stage), and the follow-up sent by the internship row
  // names it together with the visit event.
  GetServiceLieuDossier(AListe)->Creer(LD_Stage, u"Atelier", Atelier);
  // An orientation for the wishes, an allergy for the medical files.
  Cardinal Orientation = 0, Allergie = 0;
  GetServiceOrientation(AListe)->Creer(u"Seconde web", CycleLong, Orientation);
  GetServiceInfoMedicale(AListe)->Creer(IFM_Allergie, u"Allergie web", false, Allergie);
  // A published news item asking the families one choice of its answer list "Oui", "Non"; a title
  // for the company's person in charge.
  Cardinal Categorie = 0, Choix = 0, Reponse = 0, Actualite = 0, Civilite = 0;
  // The category and the answer list come before the news item, which refers to both by number.
  GetServiceInternetCategorie(AListe)->Creer(u"Sorties web", true, true, Categorie);
  GetServiceInternetEnumere(AListe)->Creer(u"Oui ou non", false, Choix);
  // The two answers take ranks 1 and 2 of the list. Reponse is filled twice and not read
  // afterwards: the news item refers to the list as a whole, not to one of its answers.
  GetServiceInternetListeReponse(AListe)->Creer(Choix, 1, u"Oui", Reponse);
  GetServiceInternetListeReponse(AListe)->Creer(Choix, 2, u"Non", Reponse);
  TypeInternetInfosDiverses Sortie{};
  // As for Lea's absence, the initial content comes before the fields, so that the values set
  // below are the ones that reach the creation.
  ABase.Table<TXiInternetInfosDiverses>()->InitialiserContenu(Sortie);
  Sortie.NumeroCategorie = Categorie;
  Sortie.NumeroEnumere = Choix;
  Sortie.Titre = u"Sortie au musée";
  // The kind of answer and the list set in NumeroEnumere go together: this is what makes the item
  // ask for a choice from the list, which the parent's row then answers with a set of choices.
  Sortie.GenreReponse = TypeGenreReponseInternetInfosDiverses::Enumere;
  Sortie.DateCreation = Sortie.DateDePublicationDebut = Rentree;
  // The publication runs over the whole school year and the item is marked as published, so that
  // it does not depend on one particular day of that year.
  Sortie.DateDePublicationFin = Fin;
  Sortie.InfoPubliee = true;
  GetServiceInternetInfosDiverses(AListe)->CreerSurModele(Sortie, Actualite);
  GetServiceCivilite(AListe)->Creer(u"Docteure", Civilite);
  // His course, weeks 1 to 30.
  const Cardinal Cours = CreerArticleVide(ABase.Table<TXiCours>(), [](TypeCours& C) { C.DomaineCours.InclureIntervalle(1, 30); });
  // The link gives the teacher to the course over the weeks read back from the stored course. Both
  // therefore cover the same weeks, and changing the interval above is enough to change the two.
  CreerArticleVide(ABase.Table<TXiRelationCoursRessource>(), [&](TypeRelationCoursRessource& R) {
    R.NumeroCours = Cours;
    R.GenreRessource = TypeGenreRessource::Professeur;
    R.NumeroRessource = Professeur;
    R.DomaineRelation = ABase.Table<TXiCours>()->Lire(Cours).DomaineCours;
  });
  // From here the numbers are turned into idents, table by table. T must be the table the number
  // came from: the call compiles just as well with another one and would return the ident of an
  // unrelated article, or none.
  E.Classe = IdentDe<TXiClasse>(ABase, Classe);
  E.Service = IdentDe<TXiService>(ABase, Service);
  E.Periode = IdentDe<TXiPeriodeNotation>(ABase, Periode);
  E.Cours = IdentDe<TXiCours>(ABase, Cours);
  E.Niveau = IdentDe<TXiNiveau>(ABase, Niveau);
  E.Matiere = IdentDe<TXiMatiere>(ABase, Matiere);
  E.Item = IdentDe<TXiCompetence>(ABase, Item);
  E.NiveauAcquis = IdentDe<TXiNiveauDAcquisition>(ABase, NiveauAcquis);
  E.Personnel = IdentDe<TXiPersonnel>(ABase, Personnel);
  E.Punition = IdentDe<TXiPunition>(ABase, Punition);
  E.Programmation = IdentDe<TXiProgrammationPunition>(ABase, Programmation);
  E.Motif = IdentDe<TXiObjetDossier>(ABase, Motif);
  E.Absence = IdentDe<TXiAbsenceEleve>(ABase, Absence);
  // The list is tested before front() is called, which needs at least one entry. With no follow-up
  // the member stays at 0 instead of the function failing here.
  E.SuiviAbsence = Suivis.empty() ? 0 : IdentDe<TXiSuiviAbsenceRetard>(ABase, Suivis.front());
  // The discipline is read back from the stored subject, so that the appraisal rows name the one
  // the subject really carries.
  E.MetaMatiere = IdentDe<TXiMetaMatiere>(ABase, ABase.Table<TXiMatiere>()->Lire(Matiere).NumeroMetaMatiere);
  E.PeriodeDuService = IdentDe<TXiRelationPeriodeNotationService>(ABase, PeriodeDuService);
  E.Lea = IdentDe<TXiEleve>(ABase, Lea);
  E.Responsable = IdentDe<TXiResponsable>(ABase, Responsable);
  E.LienLangue = IdentDe<TXiRelationElevePilierDeCompetence>(ABase, Lien);
  E.Pilier = IdentDe<TXiPilierDeCompetence>(ABase, Pilier);
  E.Palier = IdentDe<TXiPalier>(ABase, Palier);
  E.Entreprise = IdentDe<TXiEntreprise>(ABase, Entreprise);
  E.Tuteur = IdentDe<TXiMaitreDeStage>(ABase, Tuteur);
  E.Stage = IdentDe<TXiStage>(ABase, Stage);
  E.Allergie = IdentDe<TXiInfoMedicale>(ABase, Allergie);
  E.LienStageProfesseur = IdentDe<TXiRelationStageProfesseur>(ABase, LienStageProfesseur);
  E.Visite = IdentDe<TXiObjetDossier>(ABase, Visite);
  E.Atelier = IdentDe<TXiLieuDossier>(ABase, Atelier);
  E.Orientation = IdentDe<TXiOrientation>(ABase, Orientation);
  E.Actualite = IdentDe<TXiInternetInfosDiverses>(ABase, Actualite);
  E.Civilite = IdentDe<TXiCivilite>(ABase, Civilite);
  return E;
}

// The input of IServiceBrennix.TraiterSaisiesNet: the request's text and no streams.
inline TBytes EntreeSaisieWeb(const String& ATexte) {
  // The text is written first and the null object after it, in the place of the streams. The order
  // of the two writes is the order in which they are read back, so it cannot be changed on this
  // side alone.
  auto Entree = Ecrivain();
  Entree->EcrireChaine(ATexte);
  Entree->EcrireObjet(nullptr, nullptr);
  return Ecrits(*Entree);
}

// Whether an answer of TraiterSaisiesNet is neither an exception nor a result: its output ends
// with the nil result.
inline bool ReponseSansResultat(const TBytes& AReponse) {
  // An exception is ruled out first, so that its bytes are not searched for the ending looked for
  // below.
  if (ReponseException(AReponse)) return false;
  const TBytes Sortie = TEnvironnementServeurEssai::SortieAppel(AReponse), Nil = Chaine("NIL");
  // The size is tested before the subtraction: with an output shorter than the nil result, the
  // iterator would go back past its beginning. What comes before the ending is not looked at, so
  // an output with other data ahead of the nil result also counts as having no result.
  return Sortie.size() >= Nil.size() && std::equal(Nil.begin(), Nil.end(), Sortie.end() - static_cast<std::ptrdiff_t>(Nil.size()));
}

// A web entry's pieces of text.
inline String TexteIdent(Cardinal AIdent) { return IntToStr(static_cast<Int64>(AIdent)); }
// The mark goes in as text, so the caller chooses how it is written, as a user's entry would be,
// and nothing is checked or rounded here.
inline String NoteSaisie(const String& ANom, const String& ATexte) {
  return TTexteSaisieHttp::Valeur(ANom, TypeHttpNote, ATexte);
}
inline String OuiSaisie(const String& ANom, bool A) { return TTexteSaisieHttp::Valeur(ANom, TypeHttpBoolean, A ? u"1" : u"0"); }

// The marks sheet of the service in its first term: ATests new tests of the service (each with
// the nine values of a creation, dated 14 December 2026, commented "Dictée <n>") holding the marks
// ANote(test, pupil) of the pupils AEleves, and AAutres after the tests' list (a pupil's bonus,
// say).
inline String FeuilleDeNotes(const TEcoleSaisiesWeb& AEcole, int ATests, const std::vector<Cardinal>& AEleves,
                             const std::function<String(int, size_t)>& ANote, const String& AAutres = {}) {
  // V is a pointer to the static function, used as a short name. The deduced type requires Valeur
  // to name a single function: a second overload would make this line, and the same one in the
  // functions below, ambiguous.
  const auto V = &TTexteSaisieHttp::Valeur;
  const String Jour = u"14/12/2026";
  String Devoirs;
  for (int D = 0; D < ATests; ++D) {
    // The tests are numbered -1, -2 and so on, so that several new ones in one sheet stay distinct
    // before the base gives them their own. The comment counts from 1 like them: the first test is
    // "Dictée 1", the text DevoirsCommentes is asked for.
    Devoirs += u"<Devoir E='1' N='-" + IntToStr(D + 1) + u"'>" + V(u"Date", TypeHttpDateTime, Jour) +
               NoteSaisie(u"Coefficient", u"1") + OuiSaisie(u"Verrouille", false) + OuiSaisie(u"CommeUnBonus", false) +
               OuiSaisie(u"CommeUneNote", false) + V(u"Commentaire", TypeHttpString, u"Dictée " + IntToStr(D + 1)) +
               NoteSaisie(u"Bareme", u"20") + OuiSaisie(u"RamenerSur20", false) +
               V(u"DatePublication", TypeHttpDateTime, Jour) + u"<ListeClasses><Classe><Service N='" +
               TexteIdent(AEcole.Service) + u"'/><PeriodePrincipale N='" + TexteIdent(AEcole.Periode) +
               u"'/></Classe></ListeClasses><ListeEleves>";
    // ANote receives positions that start at 0, for the test as for the pupil: ANote(0, 1) is the
    // mark of the second pupil of AEleves in the test commented "Dictée 1". The idents are written
    // as they come, which lets a refused sheet name a pupil who does not exist.
    for (size_t E = 0; E < AEleves.size(); ++E)
      Devoirs += u"<Eleve N='" + TexteIdent(AEleves[E]) + u"'>" + NoteSaisie(u"Note", ANote(D, E)) + u"</Eleve>";
    Devoirs += u"</ListeEleves></Devoir>";
  }
  // The term and the service appear at the head of the sheet as well as inside the tests, and
  // AAutres follows the closed list of tests. With ATests at 0 that list is simply empty, and the
  // sheet carries whatever AAutres holds.
  return TTexteSaisieHttp::Requete(2, Espace_Professeur, AEcole.Professeur,
                                   u"<Periode N='" + TexteIdent(AEcole.Periode) + u"'/><Service N='" +
                                       TexteIdent(AEcole.Service) + u"'/><ListeDevoirs>" + Devoirs + u"</ListeDevoirs>" +
                                       AAutres);
}

// A pupil's bonus on the sheet, in a list of its own.
inline String BonusSaisi(Cardinal AEleve, const String& ABonus) {
  // This list stands beside the list of tests, at the level of the sheet: the bonus belongs to the
  // pupil in the service, not to one test. A pupil can therefore have a bonus without appearing in
  // a test.
  return u"<ListeEleves><Eleve N='" + TexteIdent(AEleve) + u"'>" + NoteSaisie(u"BonusMalus", ABonus) +
         u"</Eleve></ListeEleves>";
}

// The tests of the service commented ACommentaire, by number.
inline std::vector<Cardinal> DevoirsCommentes(TBaseXiVlt& ABase, const TEcoleSaisiesWeb& AEcole, const String& ACommentaire) {
  std::vector<Cardinal> R;
  // The search goes through the service's tests and compares the whole comment. Several tests can
  // match, for instance when the same sheet has been stored twice, which is why the callers can
  // check the size of the result before they take its first entry.
  for (const Cardinal D : ABase.Table<TXiDevoir>()->NumerosDevoirsDeService(NumeroDe<TXiService>(ABase, AEcole.Service)))
    if (ABase.Table<TXiDevoir>()->Lire(D).Commentaire == ACommentaire) R.push_back(D);
  return R;
}
// The pupil's mark in that test, -1 when none.
inline int NoteDans(TBaseXiVlt& ABase, Cardinal ADevoir, Cardinal AEleve) {
  TXiNoteDEleve& Notes = *ABase.Table<TXiNoteDEleve>();
  TypeNoteDEleve Cle{};
  // The two parameters are not of the same kind: ADevoir is already a number, as DevoirsCommentes
  // returns it, while AEleve is an ident and is converted for the key.
  Cle.NumeroDevoir = ADevoir;
  Cle.NumeroEleve = NumeroDe<TXiEleve>(ABase, AEleve);
  const Cardinal N = Notes.NumeroDeCle(Notes.FIndexDevoir, Cle);
  // The mark is returned as stored, in 256ths of a point: a 15 entered on the sheet reads 15 * 256
  // = 3840. The -1 keeps the absence of a mark apart from a stored mark of 0.
  return N == 0 ? -1 : Notes.Lire(N).Note;
}

// The own login record of a teacher or a pupil.
template <class T>
TypeAuthentifiant AuthentifiantDe(TBaseXiVlt& ABase, Cardinal AIdent) {
  // The way goes from the ident to the person's number, from the person to the login record it
  // refers to, and then to that record. T must be a table whose articles have a
  // NumeroAuthentifiant; the teacher's and the pupils' are used here.
  return ABase.Table<TXiAuthentifiant>()->Lire(ABase.Table<T>()->Lire(NumeroDe<T>(ABase, AIdent)).NumeroAuthentifiant);
}

// The roll call's list of pupils, each absent from place 4 to place 5.
inline String AbsencesSaisies(const std::vector<Cardinal>& AEleves) {
  // The places are fixed because the check of the roll call expects 4 and 5. The pupils' idents
  // are not checked, so the same function also builds the refused roll call, whose second pupil is
  // 99999.
  const auto V = &TTexteSaisieHttp::Valeur;
  String R = u"<ListeEleves>";
  for (const Cardinal Eleve : AEleves)
    R += u"<Eleve N='" + TexteIdent(Eleve) + u"'><ListeAbsences><Absence E='1' G='" +
         IntToStr(static_cast<Integer>(HttpRessource_Absence)) + u"'>" + V(u"PlaceDebut", TypeHttpCardinal, u"4") +
         V(u"PlaceFin", TypeHttpCardinal, u"5") + u"</Absence></ListeAbsences></Eleve>";
  return R + u"</ListeEleves>";
}

// The teacher's competences entry of Lea's modern-language pillar at "P3" on his service, with
// those pupils' elements.
inline String CompetencesSaisies(const TEcoleSaisiesWeb& AEcole, const String& AEleves) {
  // AEleves is a piece of request already built and is inserted as it is after the pillar, the
  // service and the level. The accepted row and the refused one differ in nothing but this piece.
  return TTexteSaisieHttp::Requete(16, Espace_Professeur, AEcole.Professeur,
                                   u"<Pilier N='" + TexteIdent(AEcole.Pilier) + u"'/><Service N='" +
                                       TexteIdent(AEcole.Service) + u"'/><Palier N='" + TexteIdent(AEcole.Palier) +
                                       u"'/>" + AEleves);
}

// An Appreciation element of the appraisal entries: state, rank and text.
inline String AppreciationSaisie(Integer AEtat, Integer ARang, const String& ATexte) {
  // The text is placed in an attribute as it is, so callers give text free of quotes and markup
  // signs. The rank goes with the kind of appraisal: the rows send 1 for a service's appraisal, 2
  // for the general one and 0 for those of the year.
  return u"<Appreciation E='" + IntToStr(AEtat) + u"' G='" + IntToStr(ARang) + u"' L='" + ATexte + u"'/>";
}
// The pupil's appraisal of that rank for the service (0 for the class's own) in the term, its
// text; "-" when none.
inline String AppreciationDe(TBaseXiVlt& ABase, const TEcoleSaisiesWeb& AEcole, Cardinal AEleve, bool AService,
                             Cardinal ARang) {
  // With AService false the service passed is 0, which asks for the class's own appraisal. AEleve
  // is an ident, like the members of AEcole, and the five values together must match those of the
  // request.
  const Cardinal N = ABase.Table<TXiAppreciation>()->GetNumeroAppreciation(
      NumeroDe<TXiEleve>(ABase, AEleve), NumeroDe<TXiClasse>(ABase, AEcole.Classe),
      AService ? NumeroDe<TXiService>(ABase, AEcole.Service) : 0, NumeroDe<TXiPeriodeNotation>(ABase, AEcole.Periode), ARang);
  // The dash tells a missing appraisal from one that exists with an empty text.
  return N == 0 ? String(u"-") : ABase.Table<TXiAppreciation>()->Lire(N).Intitule;
}
// The texts of the pupil's year appraisals.
inline std::vector<String> AppreciationsAnnuellesDe(TBaseXiVlt& ABase, Cardinal AEleve) {
  // The whole list is returned rather than one text, so that comparing it with a list of one entry
  // checks both the wording and that nothing else was stored for the pupil.
  std::vector<String> R;
  for (const Cardinal N : ABase.Table<TXiAppreciationAnnuelle>()->GetListeAppreciationsAnnuellesDEleve(NumeroDe<TXiEleve>(ABase, AEleve)))
    R.push_back(ABase.Table<TXiAppreciationAnnuelle>()->Lire(N).Libelle);
  return R;
}

// The teacher's appraisal of Lea's internship, as an element of its request; the one stored.
inline String AppreciationStage(const TEcoleSaisiesWeb& AEcole, const String& ATexte) {
  // The element names the teacher by his ident, not the link between him and the internship. The
  // text nevertheless has to be found on that link, where the next function reads it.
  return u"<AppreciationUser G='3' N='" + TexteIdent(AEcole.Professeur) + u"'>" +
         TTexteSaisieHttp::Valeur(u"Appreciation", TypeHttpString, ATexte) + u"</AppreciationUser>";
}
inline String AppreciationDuStage(TBaseXiVlt& ABase, const TEcoleSaisiesWeb& AEcole) {
  return ABase.Table<TXiRelationStageProfesseur>()
      ->Lire(NumeroDe<TXiRelationStageProfesseur>(ABase, AEcole.LienStageProfesseur))
      .Appreciation;
}

// A handler kind's request: its name, its text, and the checks of what it left in a base.
struct TCasSaisieWeb {
  // The name is a bare pointer, which suits the string literals given to it: they last as long as
  // the program. A name built at run time would have to outlive the case.
  const char* Nom;
  String Texte;
  // The check receives the base as an argument instead of holding one, so the same case can be
  // checked in the base that took the entry and again in that base once reopened.
  std::function<void(TBaseXiVlt&)> Verifier;
};

// One request per handler kind, in an order they can run one after the other in one base.
inline std::vector<TCasSaisieWeb> CasSaisiesWeb(const TEcoleSaisiesWeb& E) {
  const auto V = &TTexteSaisieHttp::Valeur;
  // This wrapper exists for its default member: most rows have none, and it is given just where a
  // user acts for a pupil. It captures by reference and is called while the list is being built,
  // so it does not outlive this function.
  const auto Requete = [&](Integer AGenre, TypeGenreEspace AEspace, Cardinal AUtilisateur, const String& ACorps,
                           const String& AMembre = {}) {
    return TTexteSaisieHttp::Requete(AGenre, AEspace, AUtilisateur, ACorps, AMembre);
  };
  // The member is Lea in the parents' rows and in those of the company's space alike, since the
  // guardian and the tutor both act with regard to her.
  const String LeaMembre = u"<Membre G='4' N='" + TexteIdent(E.Lea) + u"'/>";
  // E is captured by copy here, and the checks that need it copy it as well with [=]. They are
  // stored in the cases returned and run after this function has ended, when its locals are gone
  // and the caller's school may be too; a capture by reference would then dangle.
  const auto Prof = [E](TBaseXiVlt& B) { return NumeroDe<TXiProfesseur>(B, E.Professeur); };
  const String Classe = u"<Classe N='" + TexteIdent(E.Classe) + u"'/>", Periode = u"<Periode N='" + TexteIdent(E.Periode) + u"'/>",
               Service = u"<Service N='" + TexteIdent(E.Service) + u"'/>";
  // The order matters: the row for the login gives the password "secret", which the next row
  // replaces with "neuf1", so swapping the two would send an outdated password. The checks also
  // count articles in whole tables. Rows writing to the same table are therefore given different
  // pupils: the three year appraisals go to E.Eleves[0], [1] and [2], and a new row should not
  // reuse one of them there.
  return {
      {"identification", Requete(0, Espace_Professeur, E.Professeur, V(u"DerniereConnexion", TypeHttpDateTime, u"03/05/2026 10:15:00")),
       [=](TBaseXiVlt& B) {
         // The first 19 characters are the date and time as sent, 10 for the day, a space and 8
         // for the hour. Whatever the field holds after them is left out of the comparison.
         EXPECT_EQ(B.Table<TXiProfesseur>()->Lire(Prof(B)).ParametresInternet.substr(0, 19), u"03/05/2026 10:15:00");
         TXiStatsUtilisateurInternet& Stats = *B.Table<TXiStatsUtilisateurInternet>();
         const Cardinal Ligne = Stats.GetNumeroStatistique(Espace_Professeur, Prof(B), 0);
         ASSERT_NE(Ligne, 0u);
         TypeTableauFixeDeDomaineJour Attendu;
         // The connection of 3 May 2026 is expected as month 4, the months being counted from 0,
         // and as bit 3 for the day, a mask of 8. The whole domain is compared, so a connection
         // noted on another day would also fail the check.
         Attendu.SetDomaineDuMois(4, Cardinal(1) << 3);
         EXPECT_EQ(Stats.Lire(Ligne).Connexion, Attendu);
       }},
      {"navigation",
       Requete(1, Espace_Professeur, E.Professeur,
               u"<NavigationUtilisateur><Onglet G='3'/></NavigationUtilisateur><NavigationUtilisateur><Onglet G='3'/>"
               u"</NavigationUtilisateur>"),
       [](TBaseXiVlt& B) {
         TXiStatsPageInternet& Pages = *B.Table<TXiStatsPageInternet>();
         // The request holds the same visit twice, and it must give one line counted twice, not
         // two lines. The count covers the whole table, so the rows before this one must not add a
         // page to it.
         ASSERT_EQ(Pages.NombreArticles(), 1u);
         const TypeStatsPageInternet P = Pages.Lire(Pages.ListeNumeros().front());
         EXPECT_EQ(P.Onglet, Onglet_General_Notes);
         EXPECT_EQ(P.NombreDAcces, 2u);
       }},
      {"identifiant",
       Requete(11, Espace_Professeur, E.Professeur,
               V(u"MotDePasse", TypeHttpString, u"secret") + V(u"IdentifiantNouveau", TypeHttpString, u"m.martin")),
       [=](TBaseXiVlt& B) { EXPECT_EQ(AuthentifiantDe<TXiProfesseur>(B, E.Professeur).Login.GetValeur(), u"M.MARTIN"); }},
      {"mot de passe",
       Requete(10, Espace_Professeur, E.Professeur,
               V(u"MotDePasseAncien", TypeHttpString, u"secret") + V(u"MotDePasseNouveau", TypeHttpString, u"neuf1")),
       [=](TBaseXiVlt& B) { EXPECT_EQ(AuthentifiantDe<TXiProfesseur>(B, E.Professeur).MotDePasse.GetValeur(), u"NEUF1"); }},
      {"mot de passe d'un élève",
       Requete(13, Espace_Parent, E.Responsable,
               u"<Eleve N='" + TexteIdent(E.Lea) + u"'/>" + V(u"MotDePasseNouveau", TypeHttpString, u"pupille"), LeaMembre),
       [=](TBaseXiVlt& B) {
         // The guardian sets Lea's password without giving the old one. It was sent as "pupille"
         // and is expected in capitals, as for the teacher's login and password above.
         EXPECT_EQ(AuthentifiantDe<TXiEleve>(B, E.Lea).MotDePasse.GetValeur(), u"PUPILLE");
       }},
      {"notes",
       FeuilleDeNotes(E, 1, {E.Eleves[0]}, [](int, size_t) { return String(u"15"); }, BonusSaisi(E.Eleves[1], u"2")),
       [=](TBaseXiVlt& B) {
         const std::vector<Cardinal> Devoirs = DevoirsCommentes(B, E, u"Dictée 1");
         // The size is asserted, not merely expected, because the next lines read Devoirs[0]: on
         // an empty list the check has to stop here.
         ASSERT_EQ(Devoirs.size(), 1u);
         EXPECT_EQ(NoteDans(B, Devoirs[0], E.Eleves[0]), 15 * 256);
         // The second pupil is on the sheet for her bonus alone, so she must have no mark in the
         // test. This shows that the two lists of the request are not confused.
         EXPECT_EQ(NoteDans(B, Devoirs[0], E.Eleves[1]), -1);
         // The sheet holds two pupils but a single bonus, so one link between a pupil and the
         // service is expected in the whole table. Its bonus uses the same scale as the marks: 2
         // is stored as 512.
         EXPECT_EQ(B.Table<TXiRelationEleveService>()->NombreArticles(), 1u);
         EXPECT_EQ(B.Table<TXiRelationEleveService>()->Lire(B.Table<TXiRelationEleveService>()->ListeNumeros().front()).Bonus,
                   2 * 256);
       }},
      {"cahier de textes",
       Requete(6, Espace_Professeur, E.Professeur,
               u"<Cours N='" + TexteIdent(E.Cours) + u"'/>" + V(u"NumeroSemaine", TypeHttpCardinal, u"3") +
                   u"<ListeCahierDeTextes><CahierDeTextes E='1' N='-1'>" + V(u"Publie", TypeHttpBoolean, u"1") +
                   u"<Contenus><Contenu E='1' N='-2' L='Chapitre 1'>" + V(u"Descriptif", TypeHttpString, u"Les fables") +
                   u"</Contenu></Contenus></CahierDeTextes></ListeCahierDeTextes>"),
       [=](TBaseXiVlt& B) {
         TXiCahierDeTexte& Cahiers = *B.Table<TXiCahierDeTexte>();
         ASSERT_EQ(Cahiers.NombreArticles(), 1u);
         const TypeCahierDeTexte C = Cahiers.Lire(Cahiers.ListeNumeros().front());
         // The request names the course by ident and the article holds its number, hence the
         // conversion in the base being checked.
         EXPECT_EQ(C.NumeroCours, NumeroDe<TXiCours>(B, E.Cours));
         EXPECT_TRUE(C.Publie);
         bool Chapitre = false;
         // The content was sent with a temporary number, -2, so the school has no ident for it,
         // and it is looked for by its title, which the request gave in the attribute L.
         for (const Cardinal N : B.Table<TXiContenuDeCours>()->ListeNumeros())
           Chapitre = Chapitre || B.Table<TXiContenuDeCours>()->Lire(N).Titre == u"Chapitre 1";
         EXPECT_TRUE(Chapitre);
       }},
      {"progression",
       Requete(26, Espace_Professeur, E.Professeur,
               u"<Progression E='1' N='-1' L='Rome'><Matiere N='" + TexteIdent(E.Matiere) + u"'/><Niveau N='" +
                   TexteIdent(E.Niveau) + u"'/></Progression>"),
       [=](TBaseXiVlt& B) {
         // The progression was sent as -1 and receives its own number when it is stored, so the
         // title is what finds it. Rome stays at 0 when no title matches, and the assertion stops
         // the check before that 0 is used.
         Cardinal Rome = 0;
         for (const Cardinal N : B.Table<TXiProgression>()->ListeNumeros())
           if (B.Table<TXiProgression>()->Lire(N).Titre == u"Rome") Rome = N;
         ASSERT_NE(Rome, 0u);
         // The request names a subject and a level but no teacher. The link must come from the
         // user who sent it.
         EXPECT_TRUE(B.Table<TXiRelationProgressionProfesseur>()->EstProgressionDuProfesseur(Rome, Prof(B)));
       }},
      {"langue du brevet",
       Requete(17, Espace_Professeur, E.Professeur, u"<Service N='" + TexteIdent(E.Service) + u"'/><Eleve N='" + TexteIdent(E.Lea) + u"'/>"),
       [=](TBaseXiVlt& B) {
         // The request gives the service and the pupil, not the pillar's link. The check shows
         // that a record was made for Lea at "P3" and that it points to the very link prepared
         // with that service.
         const Cardinal Fiche = B.Table<TXiInfosBrevetEleve>()->GetNumeroInfosBrevetPalierP3(NumeroDe<TXiEleve>(B, E.Lea));
         ASSERT_NE(Fiche, 0u);
         EXPECT_EQ(B.Table<TXiInfosBrevetEleve>()->Lire(Fiche).NumeroRelationElevePilier,
                   NumeroDe<TXiRelationElevePilierDeCompetence>(B, E.LienLangue));
       }},
      {"appel",
       Requete(7, Espace_Professeur, E.Professeur,
               V(u"Date", TypeHttpDateTime, u"16/09/2026") + u"<Cours N='" + TexteIdent(E.Cours) + u"'/>" +
                   V(u"NumeroSemaine", TypeHttpCardinal, u"3") + V(u"AppelFait", TypeHttpBoolean, u"1") +
                   AbsencesSaisies({E.Eleves[0]})),
       [=](TBaseXiVlt& B) {
         // Week 3 is the one the request sent along with 16 September 2026. By the calendar, that
         // Wednesday falls in the third week when the week of 1 September is counted as the first.
         EXPECT_TRUE(B.Table<TXiCours>()->Lire(NumeroDe<TXiCours>(B, E.Cours)).DomaineAppel.Contient(3));
         const std::vector<Cardinal> Absences =
             B.Table<TXiAbsenceEleve>()->GetListeAbsencesDEleve(NumeroDe<TXiEleve>(B, E.Eleves[0]));
         // One absence in all is expected for this pupil: the school is made without any for him,
         // and no other accepted row enters one.
         ASSERT_EQ(Absences.size(), 1u);
         const TypeAbsenceEleve A = B.Table<TXiAbsenceEleve>()->Lire(Absences.front());
         EXPECT_EQ(A.PlaceDebut, 4u);
         EXPECT_EQ(A.PlaceFin, 5u);
         // The teacher is not written in the absence's element; he is expected from the user of
         // the request.
         EXPECT_EQ(A.NumeroProfesseur, Prof(B));
       }},
      {"compétences",
       CompetencesSaisies(E, u"<Eleve N='" + TexteIdent(E.Lea) + u"'>" + V(u"Observation", TypeHttpString, u"Bien") +
                                 V(u"Date", TypeHttpDateTime, u"20/11/2026") + u"</Eleve>"),
       [=](TBaseXiVlt& B) {
         // This entry changes an existing link and does not create one, so the link is read by the
         // ident kept when the school was made. The date is sent day first, 20/11/2026, and must
         // come back as 20 November.
         const TypeRelationElevePilierDeCompetence L = B.Table<TXiRelationElevePilierDeCompetence>()->Lire(
             NumeroDe<TXiRelationElevePilierDeCompetence>(B, E.LienLangue));
         EXPECT_EQ(L.Observation, u"Bien");
         EXPECT_EQ(L.Date, EncodeDate(2026, 11, 20));
       }},
      {"appréciations",
       Requete(4, Espace_Professeur, E.Professeur,
               Periode + u"<Eleve N='" + TexteIdent(E.Eleves[0]) + u"'>" + Service + Classe +
                   AppreciationSaisie(1, 1, u"Bon trimestre") + u"</Eleve>"),
       [=](TBaseXiVlt& B) { EXPECT_EQ(AppreciationDe(B, E, E.Eleves[0], true, 1), u"Bon trimestre"); }},
      {"relevé",
       Requete(3, Espace_Professeur, E.Professeur,
               Classe + Periode + u"<Eleve N='" + TexteIdent(E.Eleves[1]) + u"'/>" + u"<Service N='" + TexteIdent(E.Service) +
                   u"'>" + AppreciationSaisie(1, 1, u"Relevé") + u"</Service>"),
       [=](TBaseXiVlt& B) { EXPECT_EQ(AppreciationDe(B, E, E.Eleves[1], true, 1), u"Relevé"); }},
      {"appréciations générales",
       Requete(5, Espace_Professeur, E.Professeur,
               Periode + Classe + u"<Eleve N='" + TexteIdent(E.Eleves[2]) + u"'>" + AppreciationSaisie(1, 2, u"Générale") +
                   u"</Eleve>"),
       [=](TBaseXiVlt& B) { EXPECT_EQ(AppreciationDe(B, E, E.Eleves[2], false, 2), u"Générale"); }},
      {"bulletin",
       Requete(23, Espace_Professeur, E.Professeur,
               Classe + Periode + u"<Eleve N='" + TexteIdent(E.Lea) + u"'/><Service N='" + TexteIdent(E.Service) + u"'>" +
                   V(u"ECTS", TypeHttpDouble, u"2,5") + u"</Service>"),
       [=](TBaseXiVlt& B) {
         // The request gives the class, the term and the service separately, and the stored line
         // is found by the pupil and the service's link to the term, which must therefore be
         // worked out from them.
         const Cardinal L = B.Table<TXiECTSEleve>()->GetNumeroECTSEleve(
             NumeroDe<TXiEleve>(B, E.Lea), NumeroDe<TXiRelationPeriodeNotationService>(B, E.PeriodeDuService));
         ASSERT_NE(L, 0u);
         // The credits are entered as "2,5", with a decimal comma, and stored in thousandths: 2.5
         // * 1000 = 2500.
         EXPECT_EQ(B.Table<TXiECTSEleve>()->Lire(L).NbECTS, 2500u);
       }},
      {"brevet par discipline",
       Requete(20, Espace_Professeur, E.Professeur,
               Classe + u"<MetaMatiere N='" + TexteIdent(E.MetaMatiere) + u"'/><Eleve N='" + TexteIdent(E.Eleves[0]) + u"'>" +
                   AppreciationSaisie(1, 0, u"Travail régulier") + u"</Eleve>"),
       [=](TBaseXiVlt& B) {
         // Comparing whole lists also checks that the pupil has a single year appraisal. The two
         // rows that follow write to the same table and keep this true by taking other pupils.
         EXPECT_EQ(AppreciationsAnnuellesDe(B, E.Eleves[0]), std::vector<String>{u"Travail régulier"});
       }},
      {"fiche brevet",
       Requete(24, Espace_Professeur, E.Professeur,
               Classe + u"<Eleve N='" + TexteIdent(E.Eleves[1]) + u"'/><Discipline N='" + TexteIdent(E.MetaMatiere) + u"'>" +
                   AppreciationSaisie(1, 0, u"Assidu") + u"</Discipline>"),
       [=](TBaseXiVlt& B) { EXPECT_EQ(AppreciationsAnnuellesDe(B, E.Eleves[1]), std::vector<String>{u"Assidu"}); }},
      {"fiche scolaire",
       Requete(22, Espace_Professeur, E.Professeur,
               Classe + u"<Eleve N='" + TexteIdent(E.Eleves[2]) + u"'/><Periode>" + Service +
                   AppreciationSaisie(1, 0, u"Scolaire") + u"</Periode>"),
       [=](TBaseXiVlt& B) { EXPECT_EQ(AppreciationsAnnuellesDe(B, E.Eleves[2]), std::vector<String>{u"Scolaire"}); }},
      {"évaluations",
       Requete(21, Espace_Professeur, E.Professeur,
               u"<Palier N='" + TexteIdent(E.Palier) + u"'/><Evaluation E='1' N='-1' L='Oral'>" +
                   V(u"DateValidation", TypeHttpDateTime, u"15/11/2026") + Service + u"<Competence G='25' E='1' N='" +
                   TexteIdent(E.Item) + u"'/><Eleve N='" + TexteIdent(E.Lea) + u"'><Competence G='25' N='" +
                   TexteIdent(E.Item) + u"'><NiveauDAcquisition N='" + TexteIdent(E.NiveauAcquis) + u"'/>" +
                   V(u"Date", TypeHttpDateTime, u"16/11/2026") + u"</Competence></Eleve></Evaluation>"),
       [=](TBaseXiVlt& B) {
         // The evaluation was sent as -1, so it is found through its teacher, who is the user of
         // the request. One is expected, which makes Evaluations[0] the one to read.
         const TCardinalDynArray Evaluations = B.Table<TXiEvaluation>()->GetListeEvaluationsDIndividu(Prof(B), tGI_Professeur);
         ASSERT_EQ(Evaluations.size(), 1u);
         EXPECT_EQ(B.Table<TXiEvaluation>()->Lire(Evaluations[0]).Libelle, u"Oral");
         EXPECT_EQ(B.Table<TXiEvaluation>()->Lire(Evaluations[0]).NumeroService, NumeroDe<TXiService>(B, E.Service));
         // The result is reached in two steps: from the evaluation to its link with the item, then
         // from that link to the pupil. The link's number, not the item's, is the key of the
         // second step.
         const Cardinal Lien = B.Table<TXiRelationEvaluationSousItem>()->GetNumeroRelationCompetence(
             tGE_Evaluation, Evaluations[0], NumeroDe<TXiCompetence>(B, E.Item));
         const Cardinal Resultat = B.Table<TXiRelationEvaluationEleve>()->GetNumeroRelationEleve(Lien, NumeroDe<TXiEleve>(B, E.Lea));
         ASSERT_NE(Resultat, 0u);
         EXPECT_EQ(B.Table<TXiRelationEvaluationEleve>()->Lire(Resultat).NumeroNiveauDAcquisition,
                   NumeroDe<TXiNiveauDAcquisition>(B, E.NiveauAcquis));
         // Two dates travel in the request: 15 November validates the evaluation, and 16 November
         // is written under the pupil's item. The pupil's result must carry the second.
         EXPECT_EQ(B.Table<TXiRelationEvaluationEleve>()->Lire(Resultat).DateEvaluation, EncodeDate(2026, 11, 16));
       }},
      {"punitions",
       Requete(28, Espace_Etablissement, E.Personnel,
               u"<Punition N='" + TexteIdent(E.Punition) + u"'><Programmation N='" + TexteIdent(E.Programmation) + u"'>" +
                   V(u"DateRealisation", TypeHttpDateTime, u"25/09/2026") + u"</Programmation></Punition>"),
       [=](TBaseXiVlt& B) {
         // The day entered, 25 September, is two days after the day planned, 23 September, so a
         // check that found the planned date would fail.
         EXPECT_EQ(B.Table<TXiProgrammationPunition>()->Lire(NumeroDe<TXiProgrammationPunition>(B, E.Programmation)).DateRealisation,
                   EncodeDate(2026, 9, 25));
       }},
      {"suivis d'absence",
       Requete(29, Espace_Etablissement, E.Personnel,
               u"<Eleve N='" + TexteIdent(E.Lea) + u"'/><medias><M E='1' N='-1' L='Télécopie web'>" + V(u"code", TypeHttpString, u"TW") +
                   u"</M></medias><Liste><Suivi E='1' G='13'>" +
                   u"<pere N='" + TexteIdent(E.SuiviAbsence) + u"'/><media N='-1'/>" +
                   V(u"date", TypeHttpDateTime, u"20/09/2026 09:00") + V(u"comm", TypeHttpString, u"Relance") +
                   u"</Suivi></Liste>"),
       [=](TBaseXiVlt& B) {
         // The request creates this medium as -1 and its follow-up refers to it as -1. The
         // medium's real number is looked up here to check below that the temporary one was
         // replaced by it.
         const Cardinal Fax = B.Table<TXiMedia>()->NumeroDeLibelleEtEnvoi(u"Télécopie web", true);
         ASSERT_NE(Fax, 0u);
         bool Relance = false;
         // The list also holds the follow-up created with the absence, so the new one is searched
         // for and not taken by position. Comment and medium must match on the same follow-up,
         // hence the joint test.
         for (const Cardinal N :
              B.Table<TXiSuiviAbsenceRetard>()->GetListeSuivisDElement(NumeroDe<TXiAbsenceEleve>(B, E.Absence), GAR_Absence)) {
           const TypeSuiviAbsenceRetard S = B.Table<TXiSuiviAbsenceRetard>()->Lire(N);
           Relance = Relance || (S.Commentaire == u"Relance" && S.Envoi.NumeroMedia == Fax);
         }
         EXPECT_TRUE(Relance);
       }},
      {"dossiers de vie scolaire",
       Requete(27, Espace_Professeur, E.Professeur,
               u"<Eleve N='" + TexteIdent(E.Lea) + u"'/><ListeDossiers><Dossier E='1' G='0' N='-1'>" +
                   V(u"Commentaire", TypeHttpString, u"Bavarde en classe") + u"<Motif N='" + TexteIdent(E.Motif) +
                   u"'/></Dossier></ListeDossiers>"),
       [=](TBaseXiVlt& B) {
         TXiDossier& Dossiers = *B.Table<TXiDossier>();
         // The school is made without a dossier of this table, so a count of one shows both that
         // the entry was stored and that it was stored once.
         ASSERT_EQ(Dossiers.NombreArticles(), 1u);
         const TypeDossier D = Dossiers.Lire(Dossiers.ListeNumeros().front());
         EXPECT_EQ(D.NumeroEleve, NumeroDe<TXiEleve>(B, E.Lea));
         // The request's text has no teacher in its dossier: the author expected is the user.
         EXPECT_EQ(D.NumeroProfesseur, Prof(B));
         EXPECT_EQ(D.NumeroObjetDossier, NumeroDe<TXiObjetDossier>(B, E.Motif));
         EXPECT_EQ(D.Commentaire, u"Bavarde en classe");
       }},
      {"informations personnelles",
       Requete(12, Espace_Entreprise, E.Tuteur,
               V(u"TelephonePortable", TypeHttpString, u"0612345678901234567890123") + u"<Fonction L='Gérant'/>" +
                   u"<ListeFonctions><Fonction E='1' L='Gérant'/></ListeFonctions>",
               LeaMembre),
       [=](TBaseXiVlt& B) {
         const TypeMaitreDeStage Tuteur = B.Table<TXiMaitreDeStage>()->Lire(NumeroDe<TXiMaitreDeStage>(B, E.Tuteur));
         // The function "Gérant" is named by the tutor before the list that creates it in the same
         // request. The check therefore looks it up by name and compares the number the tutor
         // ended up with.
         const Cardinal Gerant = B.Table<TXiFonctionEntreprise>()->GetNumeroParNom(u"Gérant");
         ASSERT_NE(Gerant, 0u);
         EXPECT_EQ(Tuteur.NumeroFonctionEntreprise, Gerant);
         ASSERT_NE(Tuteur.NumeroCoordonnees, 0u);
         // The number sent has 25 digits and the stored one its first 20: an entry that is too
         // long is expected to be cut, not refused.
         EXPECT_EQ(B.Table<TXiCoordonnees>()->Lire(Tuteur.NumeroCoordonnees).TelephonePortable.Numero, u"06123456789012345678");
       }},
      {"informations médicales",
       Requete(14, Espace_Parent, E.Responsable,
               u"<Eleve N='" + TexteIdent(E.Lea) + u"'/>" + V(u"NomMedecin", TypeHttpString, u"Dr Roy") +
                   u"<Allergies><Allergie N='" + TexteIdent(E.Allergie) + u"'>" + V(u"Actif", TypeHttpBoolean, u"1") +
                   u"</Allergie></Allergies>",
               LeaMembre),
       [=](TBaseXiVlt& B) {
         // The medical file is reached through the pupil's record, which refers to it. The school
         // gives Lea none, so the entry has to make it and to attach it to her.
         const Cardinal Dossier = B.Table<TXiEleve>()->Lire(NumeroDe<TXiEleve>(B, E.Lea)).NumeroDossierMedical;
         ASSERT_NE(Dossier, 0u);
         EXPECT_EQ(B.Table<TXiDossierMedical>()->Lire(Dossier).NomMedecin, u"Dr Roy");
         TXiRelationDossierInfoMedical& Liens = *B.Table<TXiRelationDossierInfoMedical>();
         TypeRelationDossierInfoMedical Cle{};
         Cle.NumeroDossierMedical = Dossier;
         Cle.NumeroInfoMedicale = NumeroDe<TXiInfoMedicale>(B, E.Allergie);
         // An allergy sent as active shows as a link between the file and that piece of
         // information, so the existence of the link is the whole check.
         EXPECT_NE(Liens.NumeroDeCle(Liens.FIndexDossierInfo, Cle), 0u);
       }},
      {"orientations",
       Requete(9, Espace_Parent, E.Responsable,
               u"<Eleve N='" + TexteIdent(E.Lea) + u"'/><OrientationEleve G='1'><Orientation N='" +
                   TexteIdent(E.Orientation) + u"'/>" + V(u"Commentaire", TypeHttpString, u"Lycée général") +
                   V(u"Ordre", TypeHttpCardinal, u"1") + u"</OrientationEleve>",
               LeaMembre),
       [=](TBaseXiVlt& B) {
         TXiOrientationEleve& Voeux = *B.Table<TXiOrientationEleve>();
         // A wish is identified by the pupil, the kind of request and its rank. The rank 1 asked
         // for here is the value "Ordre" of the request, so changing one means changing the other.
         const Cardinal Voeu = Voeux.GetNumeroParEleveGenreEtOrdre(NumeroDe<TXiEleve>(B, E.Lea), CO_DemandeFamilleT2, 1);
         ASSERT_NE(Voeu, 0u);
         EXPECT_EQ(Voeux.Lire(Voeu).NumeroOrientation, NumeroDe<TXiOrientation>(B, E.Orientation));
         EXPECT_EQ(Voeux.Lire(Voeu).Commentaire, u"Lycée général");
       }},
      {"stage",
       Requete(15, Espace_Professeur, E.Professeur,
               u"<Stage N='" + TexteIdent(E.Stage) + u"'>" + AppreciationStage(E, u"Stage réussi") +
                   u"<SuiviStage N='-1' E='1'><Evenement N='" + TexteIdent(E.Visite) + u"'/><Lieu N='" +
                   TexteIdent(E.Atelier) + u"'/>" + V(u"Date", TypeHttpDateTime, u"05/01/2027") +
                   V(u"Commentaire", TypeHttpString, u"Visite faite") + u"</SuiviStage></Stage>"),
       [=](TBaseXiVlt& B) {
         // The appraisal and the follow-up come from the same request but are stored in two
         // places, the teacher's link for the first and the follow-up table for the second, so
         // both are checked.
         EXPECT_EQ(AppreciationDuStage(B, E), u"Stage réussi");
         const TCardinalDynArray Suivis = B.Table<TXiSuiviStage>()->GetListeNumerosParStage(NumeroDe<TXiStage>(B, E.Stage));
         ASSERT_EQ(Suivis.size(), 1u);
         const TypeSuiviStage S = B.Table<TXiSuiviStage>()->Lire(Suivis.front());
         EXPECT_EQ(S.NumeroObjetDossier, NumeroDe<TXiObjetDossier>(B, E.Visite));
         EXPECT_EQ(S.NumeroLieuDossier, NumeroDe<TXiLieuDossier>(B, E.Atelier));
         // The date is sent as 05/01/2027 and must read 5 January. Day and month are both below
         // 13, so if they were swapped the result would be a valid date, 1 May, and this
         // comparison is what would show it.
         EXPECT_EQ(S.Date, EncodeDate(2027, 1, 5));
         EXPECT_EQ(S.Commentaire, u"Visite faite");
       }},
      {"actualités",
       Requete(8, Espace_Parent, E.Responsable,
               u"<Actualite N='" + TexteIdent(E.Actualite) + u"'>" +
                   V(u"ValeurReponse", TypeHttpEnsemble,
                     THttpChaine::TypeEnsembleToString(TypeEnsembleHttp{static_cast<TypeElementEnsembleHttp>(2)}, 52)) +
                   u"</Actualite>",
               LeaMembre),
       [=](TBaseXiVlt& B) {
         TXiInternetReponseQuest& Reponses = *B.Table<TXiInternetReponseQuest>();
         const Cardinal R =
             Reponses.GetNumeroReponse(NumeroDe<TXiInternetInfosDiverses>(B, E.Actualite), NumeroDe<TXiEleve>(B, E.Lea));
         ASSERT_NE(R, 0u);
         // The choice is sent as a set holding element 2 and stored as a domain holding 2. The
         // comparison covers the whole domain, so an extra choice would fail it.
         EXPECT_EQ(Reponses.Lire(R).ReponseEnumere, TypeDomaineHebdomadaire{static_cast<TypeIntervalleDomaineHebdomadaire>(2)});
         EXPECT_TRUE(Reponses.Lire(R).ReponseSurInternet);
       }},
      {"entreprise",
       Requete(25, Espace_Entreprise, E.Tuteur,
               V(u"SIRET", TypeHttpString, u"12345678900011") + u"<Responsable>" + V(u"Nom", TypeHttpString, u"NOIR") +
                   u"<Civilite N='" + TexteIdent(E.Civilite) + u"'/></Responsable>",
               LeaMembre),
       [=](TBaseXiVlt& B) {
         // The request gives no company. The tutor sends it, and the values must reach the company
         // he was created in.
         const TypeEntreprise Lenoir = B.Table<TXiEntreprise>()->Lire(NumeroDe<TXiEntreprise>(B, E.Entreprise));
         EXPECT_EQ(Lenoir.NoSIRET, u"12345678900011");
         EXPECT_EQ(Lenoir.NomResponsable, u"NOIR");
         EXPECT_EQ(Lenoir.NumeroCiviliteResponsable, NumeroDe<TXiCivilite>(B, E.Civilite));
       }},
  };
}

// Requests refused midway, their earlier elements valid: a sheet whose second pupil is no pupil,
// a homework book entry whose second content names no content, a roll call and a competences
// entry whose second pupil is none, an internship appraisal followed by an event that is none.
inline std::vector<std::pair<const char*, String>> SaisiesWebRefuseesEnCours(const TEcoleSaisiesWeb& E) {
  // The five names repeat those of the accepted cases of the same kinds. The values differ from
  // theirs, with a mark of 11 instead of 15, week 4 instead of 3 and the text "Refusée", so that
  // anything left behind by a refused request can be told from an accepted entry.
  const auto V = &TTexteSaisieHttp::Valeur;
  // The ident 99999 stands for an article that does not exist, which holds as long as the base has
  // not given out that many idents in the tables concerned. It comes after the valid element each
  // time: placed first, it would let the request stop before anything had been entered, and the
  // case would no longer be a refusal midway.
  return {
      {"notes", FeuilleDeNotes(E, 1, {E.Eleves[0], 99999}, [](int, size_t) { return String(u"11"); })},
      {"cahier de textes",
       TTexteSaisieHttp::Requete(6, Espace_Professeur, E.Professeur,
                                 u"<Cours N='" + TexteIdent(E.Cours) + u"'/>" + V(u"NumeroSemaine", TypeHttpCardinal, u"4") +
                                     u"<ListeCahierDeTextes><CahierDeTextes E='1' N='-1'>" +
                                     V(u"Publie", TypeHttpBoolean, u"1") +
                                     u"<Contenus><Contenu E='1' N='-2' L='Refusé'/><Contenu E='2' N='99999' L='X'/>"
                                     u"</Contenus></CahierDeTextes></ListeCahierDeTextes>")},
      {"appel", TTexteSaisieHttp::Requete(7, Espace_Professeur, E.Professeur,
                                          V(u"Date", TypeHttpDateTime, u"17/09/2026") + u"<Cours N='" +
                                              TexteIdent(E.Cours) + u"'/>" + AbsencesSaisies({E.Eleves[1], 99999}))},
      {"compétences",
       CompetencesSaisies(E, u"<Eleve N='" + TexteIdent(E.Lea) + u"'>" + V(u"Observation", TypeHttpString, u"Refusée") +
                                 u"</Eleve><Eleve N='99999'/>")},
      {"stage", TTexteSaisieHttp::Requete(15, Espace_Professeur, E.Professeur,
                                          u"<Stage N='" + TexteIdent(E.Stage) + u"'>" + AppreciationStage(E, u"Refusée") +
                                              u"<SuiviStage N='99999' E='2'/></Stage>")},
  };
}

}  // namespace qv::essai
