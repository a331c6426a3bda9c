// The services of the national exports' staged constants, disciplines, subjects, groups,
// divisions, teachers, modalities, MEFs, statistics codes and links reached over the network by
// their wire indexes on the served base's list: one call of each, done in the served base, the
// other logged-in client hearing of each. The courses' links to the staged teaching services by
// theirs, the staged students' and guardian links' local services refused to a client, and a
// consultation connection that changes nothing.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/people/ServiceEtablissementBase.interface.h"
#include "school/services/timetable/ServiceContrat.interface.h"
#include "school/services/teaching/ServiceConstanteGEP.interface.h"
#include "school/services/lists/ServiceModaliteGEP.interface.h"
#include "school/services/people/ServiceDivisionGEP.interface.h"
#include "school/tables/lists/TableDor_ModaliteGEP.h"
#include "school/services/people/ServiceEleveGEPDirect.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/people/ServiceProfesseurGEP.interface.h"
#include "school/services/people/ServiceRelationProfesseurProfesseurGEP.interface.h"
#include "school/tables/people/TableDor_ProfesseurGEP.h"
#include "school/tables/people/TableDor_RelationProfesseurProfesseurGEP.h"
#include "school/services/teaching/ServiceDisciplineGEP.interface.h"
#include "school/services/teaching/ServiceMatiereGEP.interface.h"
#include "school/services/teaching/ServiceMEFGEP.interface.h"
#include "school/services/timetable/ServiceGroupeGEP.interface.h"
#include "school/services/timetable/ServiceRelationMatiereMatiereGEP.interface.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/timetable/TableDor_RelationMatiereMatiereGEP.h"
#include "school/services/teaching/ServiceMEFStat4GEP.interface.h"
#include "school/services/teaching/ServiceRelationDivisionMEFGEP.interface.h"
#include "school/services/teaching/ServiceRelationGroupeDivisionGEP.interface.h"
#include "school/services/teaching/ServiceRelationGroupeEleveGEP.interface.h"
#include "school/services/teaching/ServiceRelationMatiereEleveGEP.interface.h"
#include "school/services/teaching/ServiceRelationMatiereMEFGEP.interface.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/lists/TableDor_DisciplineGEP.h"
#include "school/tables/lists/TableDor_MEFGEP.h"
#include "school/tables/lists/TableDor_MEFStat4GEP.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"
#include "school/tables/timetable/TableDor_ConstanteGEP.h"
#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/timetable/TableDor_RelationDivisionMEFGEP.h"
#include "school/tables/timetable/TableDor_RelationGroupeDivisionGEP.h"
#include "school/tables/timetable/TableDor_RelationGroupeEleveGEP.h"
#include "school/tables/timetable/TableDor_RelationMatiereEleveGEP.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEFGEP.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "core/objets/Domaine.h"
#include "school/services/people/ServiceEleveGEP.interface.h"
#include "school/services/people/ServiceRelationEleveGEPResponsableGEP.interface.h"
#include "school/services/teaching/ServiceServiceGEP.interface.h"
#include "school/services/timetable/ServiceRelationCoursServiceGEP.interface.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_ServiceGEP.h"
#include "school/tables/timetable/TableDor_RelationCoursServiceGEP.h"
#include "services/DefinitionProtocole.h"
#include "users/TableUTI_ProfilServeur.h"
#include "tests/support/server/EtapesCreationEleveReseau.h"

namespace qv {
namespace {

using essai::EntreeNombresEtTextes;

// The tests write their rows straight into the served base, then act on them through requests sent
// by clients, and read the same tables again to see the effect. Comparing the base and not only
// the replies shows that a call really was, or was not, carried out.
class TablesGEPReseau : public essai::EcoleServieParIndiceTest {
 protected:
  // A course of the timetable linked to a staged teaching service of a staged group, and a
  // staged student, made in a validated level; the link's number.
  Cardinal LienCoursPrepare(Cardinal& AEleveGEP) {
    // Preparer hands back what the lambda returns, here the link's number, once the rows are in
    // place. A test can therefore build its requests from the result at once.
    return Preparer([&] {
      TListeProxiesServicesInvocables* L = Liste();
      Cardinal Contrat = 0, Base = 0, Modalite = 0, ServiceGEP = 0, Lien = 0;
      GetServiceContrat(L)->Creer(u"P1", Contrat);
      GetServiceEtablissementBase(L)->Creer(Et_Secondaire, u"Annexe", u"", Base);
      GetServiceModaliteGEP(L)->Creer(u"AB", Modalite);
      TypeGroupeGEP G;
      // The row is declared without an initialiser, so InitialiserContenu must run before the
      // chosen fields are set. Called later, it could overwrite them.
      Xi().Table<TXiGroupeGEP>()->InitialiserContenu(G);
      G.Nom = u"2A-GREC";
      G.NumeroContrat = Contrat;
      G.NumeroEtablissementBase = Base;
      // The group, the subject and the student are created on their tables, while the contract,
      // establishment, modality, teaching service and link go through their services. All of them
      // work on the same served base.
      const Cardinal Groupe = Xi().Table<TXiGroupeGEP>()->Creer(G);
      TypeMatiereGEP M;
      Xi().Table<TXiMatiereGEP>()->InitialiserContenu(M);
      M.Code = M.Matricule = u"GREC";
      M.NumeroEtablissementBase = Base;
      const Cardinal Matiere = Xi().Table<TXiMatiereGEP>()->Creer(M);
      // Initialised with braces because no InitialiserContenu is called for this type here; a
      // field not set below keeps its value-initialised content instead of an undefined one.
      TypeServiceGEP S{};
      // The genre qualifies NumeroGroupe: with EstUnGroupeGEP, the number is that of a
      // TXiGroupeGEP row. Change the two together.
      S.GenreGroupe = EstUnGroupeGEP;
      S.Matricule = u"S1";
      S.NumeroEtablissement = Base;
      S.NumeroMatiere = Matiere;
      S.NumeroModalite = Modalite;
      S.NumeroGroupe = Groupe;
      GetServiceServiceGEP(L)->CreerSurModele(S, ServiceGEP);
      TypeCours C;
      Xi().Table<TXiCours>()->InitialiserContenu(C);
      // The identifier is set by hand for this directly created course. It is separate from the
      // row number that the creation returns, and it is that returned number the link below needs.
      C.Ident = 90001;
      C.StatutCours = EnseignementNormal;
      C.Duree = 2;
      C.DomaineCours = DomaineAnneeComplete;
      const Cardinal Cours = Xi().Table<TXiCours>()->CreerArticleSansControle(C);
      // Comes after both of its ends, since it stores the course's and the teaching service's row
      // numbers.
      GetServiceRelationCoursServiceGEP(L)->Creer(Cours, ServiceGEP, Lien);
      TypeEleveGEP E;
      Xi().Table<TXiEleveGEP>()->InitialiserContenu(E);
      E.Nom = u"DURAND";
      E.NumeroEtablissementBase = Base;
      // The student's number leaves by the reference parameter because the return value is already
      // taken by the link. Nothing links this student to the course; it only serves as the target
      // of a refused deletion.
      AEleveGEP = Xi().Table<TXiEleveGEP>()->Creer(E);
      return Lien;
    });
  }
};

TEST_F(TablesGEPReseau, ChaqueServiceParSonIndiceVaAuxAutresClients) {
  // Everything down to Valider is one preparation level, held by this reference. The clients come
  // in only after it is validated.
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  TListeProxiesServicesInvocables* L = Liste();
  Cardinal Contrat = 0, Base = 0, Constante = 0, Discipline = 0, Code = 0, MEF = 0;
  GetServiceContrat(L)->Creer(u"P1", Contrat);
  GetServiceEtablissementBase(L)->Creer(Et_Secondaire, u"Annexe", u"", Base);
  TypeConstanteGEP K;
  Xi().Table<TXiConstanteGEP>()->InitialiserContenu(K);
  // The constant keeps its initial content, as the test only needs a row whose number of weeks can
  // be changed later.
  GetServiceConstanteGEP(L)->CreerSurModele(K, Constante);
  GetServiceDisciplineGEP(L)->Creer(u"L0100", Discipline);
  GetServiceMEFStat4GEP(L)->Creer(u"1001", Code);
  TypeMEFGEP M;
  Xi().Table<TXiMEFGEP>()->InitialiserContenu(M);
  M.Code = u"10010012110";
  // Ties the MEF to the statistics code. Deleting that code at the end of the calls must then
  // bring this field back to 0, which the checks verify.
  M.NumeroMEFStat4 = Code;
  GetServiceMEFGEP(L)->CreerSurModele(M, MEF);
  TypeDivisionGEP D;
  Xi().Table<TXiDivisionGEP>()->InitialiserContenu(D);
  D.Nom = u"2A";
  D.NumeroContrat = Contrat;
  D.NumeroEtablissementBase = Base;
  const Cardinal Division = Xi().Table<TXiDivisionGEP>()->Creer(D);
  TypeProfesseurGEP PG;
  Xi().Table<TXiProfesseurGEP>()->InitialiserContenu(PG);
  PG.Nom = u"HUGO";
  PG.NumeroIndividu = u"I1";
  PG.NumeroEtablissementBase = Base;
  const Cardinal ProfesseurGEP = Xi().Table<TXiProfesseurGEP>()->Creer(PG);
  Cardinal Professeur = 0, LienProfesseur = 0;
  GetServiceProfesseur(L)->Creer(u"HUGO", u"Victor", Professeur);
  // The link keeps both the staged teacher's row number and the text I1. The two have different
  // fates later: the call that drops the reference clears the number and leaves the text.
  GetServiceRelationProfesseurProfesseurGEP(L)->Creer(Professeur, ProfesseurGEP, u"I1", LienProfesseur);
  Cardinal ModaliteGEP = 0;
  GetServiceModaliteGEP(L)->Creer(u"AB", ModaliteGEP);
  TypeGroupeGEP G;
  Xi().Table<TXiGroupeGEP>()->InitialiserContenu(G);
  G.Nom = u"2A-LATIN";
  G.NumeroContrat = Contrat;
  G.NumeroEtablissementBase = Base;
  const Cardinal Groupe = Xi().Table<TXiGroupeGEP>()->Creer(G);
  TypeMatiereGEP S;
  Xi().Table<TXiMatiereGEP>()->InitialiserContenu(S);
  S.Code = u"020700";
  S.NumeroEtablissementBase = Base;
  const Cardinal Matiere = Xi().Table<TXiMatiereGEP>()->Creer(S);
  TypeEleveGEP E;
  Xi().Table<TXiEleveGEP>()->InitialiserContenu(E);
  E.Nom = u"MARTIN";
  E.NumeroEtablissementBase = Base;
  const Cardinal Eleve = Xi().Table<TXiEleveGEP>()->Creer(E);
  Cardinal DivisionMEF = 0, GroupeDivision = 0, GroupeEleve = 0, Option = 0, MatiereMEF = 0;
  // The links are made last because each takes the row numbers of both its ends, all created
  // above.
  GetServiceRelationDivisionMEFGEP(L)->Creer(Division, MEF, DivisionMEF);
  GetServiceRelationGroupeDivisionGEP(L)->Creer(tgr_GroupeComposante, Groupe, 0, Division, GroupeDivision);
  GetServiceRelationGroupeEleveGEP(L)->Creer(Eleve, Groupe, GroupeEleve);
  GetServiceRelationMatiereEleveGEP(L)->Creer(1, Eleve, Matiere, Facultative, Option);
  GetServiceRelationMatiereMEFGEP(L)->Creer(Matiere, MEF, Obligatoire, MatiereMEF);
  TypeMatiere Locale;
  Xi().Table<TXiMatiere>()->InitialiserContenu(Locale);
  Locale.Ident = 7401;
  Locale.Code = Locale.Libelle = u"LATIN";
  // A subject needs a meta-subject, so the first one listed is taken. front() is undefined on an
  // empty list: the served base must already hold at least one.
  Locale.NumeroMetaMatiere = Xi().Table<TXiMetaMatiere>()->ListeNumeros().front();
  Cardinal LienMatiere = 0;
  // Stores a row number together with the texts 020700 and M1, so that the later dereferencing can
  // be seen to clear the first while M1 remains.
  GetServiceRelationMatiereMatiereGEP(L)->Creer(Xi().Table<TXiMatiere>()->CreerArticleSansControle(Locale), Matiere,
                                                u"020700", u"M1", LienMatiere);
  // Must precede the calls: the requests are meant to find these rows as settled content of the
  // served base and not as part of a level still open.
  Preparation->Valider();

  // Ident turns each local row number into the identifier that a request carries. All requests are
  // built before the first one is sent, while every row still exists, so the deletions cannot
  // disturb the building. The order inside the list matters too: links go before the rows they
  // join.
  const std::vector<TBytes> Requetes = {
      Requete<IServiceConstanteGEP>(u"ModifierNombreSemainesAnnuelles",
                                    EntreeNombresEtTextes({Ident<TXiConstanteGEP>(Constante), 36})),
      Requete<IServiceDisciplineGEP>(u"ModifierLibelle",
                                     EntreeNombresEtTextes({Ident<TXiDisciplineGEP>(Discipline)}, {"LETTRES"})),
      Requete<IServiceMEFGEP>(u"ModifierEffectif", EntreeNombresEtTextes({Ident<TXiMEFGEP>(MEF), 28})),
      Requete<IServiceRelationMatiereMEFGEP>(u"ModifierDureeService",
                                             EntreeNombresEtTextes({Ident<TXiRelationMatiereMEFGEP>(MatiereMEF), 3})),
      Requete<IServiceRelationDivisionMEFGEP>(u"Supprimer",
                                              EntreeNombresEtTextes({Ident<TXiRelationDivisionMEFGEP>(DivisionMEF)})),
      Requete<IServiceRelationGroupeDivisionGEP>(
          u"Supprimer", EntreeNombresEtTextes({Ident<TXiRelationGroupeDivisionGEP>(GroupeDivision)})),
      Requete<IServiceRelationGroupeEleveGEP>(u"Supprimer",
                                              EntreeNombresEtTextes({Ident<TXiRelationGroupeEleveGEP>(GroupeEleve)})),
      Requete<IServiceRelationMatiereEleveGEP>(u"Supprimer",
                                               EntreeNombresEtTextes({Ident<TXiRelationMatiereEleveGEP>(Option)})),
      Requete<IServiceMatiereGEP>(u"ModifierLibelle", EntreeNombresEtTextes({Ident<TXiMatiereGEP>(Matiere)}, {"LATIN"})),
      Requete<IServiceRelationMatiereMatiereGEP>(
          u"DeferencerGEP", EntreeNombresEtTextes({Ident<TXiRelationMatiereMatiereGEP>(LienMatiere)})),
      Requete<IServiceGroupeGEP>(u"ModifierNom", EntreeNombresEtTextes({Ident<TXiGroupeGEP>(Groupe)}, {"2A-GREC"})),
      Requete<IServiceDivisionGEP>(u"ModifierEffectif", EntreeNombresEtTextes({Ident<TXiDivisionGEP>(Division), 31})),
      Requete<IServiceModaliteGEP>(u"ModifierCoEns", EntreeNombresEtTextes({Ident<TXiModaliteGEP>(ModaliteGEP), 1})),
      Requete<IServiceProfesseurGEP>(u"ModifierPrenom",
                                     EntreeNombresEtTextes({Ident<TXiProfesseurGEP>(ProfesseurGEP)}, {"VICTOR"})),
      Requete<IServiceRelationProfesseurProfesseurGEP>(
          u"DeferencerGEP", EntreeNombresEtTextes({Ident<TXiRelationProfesseurProfesseurGEP>(LienProfesseur)})),
      // The code's MEF is given none first.
      Requete<IServiceMEFStat4GEP>(u"Supprimer", EntreeNombresEtTextes({Ident<TXiMEFStat4GEP>(Code)})),
      // Its group link and option are gone by then.
      Requete<IServiceEleveGEPDirect>(u"Supprimer", EntreeNombresEtTextes({Ident<TXiEleveGEP>(Eleve)})),
  };
  std::vector<TBytes> Reponses;
  std::vector<TypeOrdreDecode> Notifications;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    // One notification is taken from the other client after each call, before the next is sent.
    // Replies and notifications thus stay in step with Requetes, and a notification cannot be
    // credited to a later call.
    for (const TBytes& R : Requetes) {
      Reponses.push_back(C.Appeler(R));
      Notifications.push_back(C.Notification());
    }
  });
  // Guards the pairing of replies with requests before they are examined. The number shown on a
  // failure is the position in Requetes, counted from 0: call 15 is the statistics code's deletion
  // and call 16 the student's.
  ASSERT_EQ(Reponses.size(), Requetes.size());
  for (size_t N = 0; N < Reponses.size(); ++N) EXPECT_FALSE(essai::ReponseException(Reponses[N])) << "call " << N;
  for (const TypeOrdreDecode& N : Notifications) EXPECT_FALSE(N.Donnees.empty());
  // From here on the values are read in the served base itself. Each expected value is the one
  // sent in its request, for instance 36 weeks here or 28 pupils for the MEF.
  EXPECT_EQ(Xi().Table<TXiConstanteGEP>()->Lire(Constante).NombreSemainesAnnuelles, 36u);
  EXPECT_EQ(Xi().Table<TXiDisciplineGEP>()->Lire(Discipline).Libelle, u"LETTRES");
  EXPECT_EQ(Xi().Table<TXiMEFGEP>()->Lire(MEF).Effectif, 28u);
  // Nobody sent this change on its own: it follows from deleting the statistics code, which
  // detaches the MEF that pointed to it and leaves the MEF in place.
  EXPECT_EQ(Xi().Table<TXiMEFGEP>()->Lire(MEF).NumeroMEFStat4, 0u);
  EXPECT_EQ(Xi().Table<TXiRelationMatiereMEFGEP>()->Lire(MatiereMEF).DureeService, 3u);
  // The four link rows are gone while the MEF, division, group and subject they joined are still
  // read by the checks around them: deleting a link leaves those ends alone.
  EXPECT_FALSE(Xi().Table<TXiRelationDivisionMEFGEP>()->ArticleExiste(DivisionMEF));
  EXPECT_FALSE(Xi().Table<TXiRelationGroupeDivisionGEP>()->ArticleExiste(GroupeDivision));
  EXPECT_FALSE(Xi().Table<TXiRelationGroupeEleveGEP>()->ArticleExiste(GroupeEleve));
  EXPECT_FALSE(Xi().Table<TXiRelationMatiereEleveGEP>()->ArticleExiste(Option));
  EXPECT_FALSE(Xi().Table<TXiMEFStat4GEP>()->ArticleExiste(Code));
  EXPECT_EQ(Xi().Table<TXiMatiereGEP>()->Lire(Matiere).Libelle, u"LATIN");
  EXPECT_EQ(Xi().Table<TXiGroupeGEP>()->Lire(Groupe).Nom, u"2A-GREC");
  EXPECT_EQ(Xi().Table<TXiDivisionGEP>()->Lire(Division).Effectif, 31u);
  // The request carried the number 1, which the service stores as a true flag.
  EXPECT_TRUE(Xi().Table<TXiModaliteGEP>()->Lire(ModaliteGEP).CoEns);
  // This deletion was the last call, sent after the student's group link and option had been
  // removed by earlier ones.
  EXPECT_FALSE(Xi().Table<TXiEleveGEP>()->ArticleExiste(Eleve));
  EXPECT_EQ(Xi().Table<TXiProfesseurGEP>()->Lire(ProfesseurGEP).Prenom, u"VICTOR");
  // Dropping the reference keeps the link row: its staged number becomes 0, but I1 survives, so
  // the link still tells which individual it was made for. The subject's link behaves alike, with
  // M1.
  EXPECT_EQ(Xi().Table<TXiRelationProfesseurProfesseurGEP>()->Lire(LienProfesseur).NumeroProfesseurGEP, 0u);
  EXPECT_EQ(Xi().Table<TXiRelationProfesseurProfesseurGEP>()->Lire(LienProfesseur).NumeroIndividuGEP, u"I1");
  EXPECT_EQ(Xi().Table<TXiRelationMatiereMatiereGEP>()->Lire(LienMatiere).NumeroMatiereGEP, 0u);
  EXPECT_EQ(Xi().Table<TXiRelationMatiereMatiereGEP>()->Lire(LienMatiere).MatriculeMatiereGEP, u"M1");
}

// The course link's deletion by its wire index, the other client hearing of it; the staged
// students' and guardian links' services, local, refused to the same client, nothing changed.
TEST_F(TablesGEPReseau, LienDeCoursParSonIndiceEtServicesLocauxRefuses) {
  Cardinal Eleve = 0;
  // The call also fills Eleve through its reference parameter, so it must come before the requests
  // that use that number.
  const Cardinal Lien = LienCoursPrepare(Eleve);
  const TBytes Appel =
      Requete<IServiceRelationCoursServiceGEP>(u"Supprimer", EntreeNombresEtTextes({Ident<TXiRelationCoursServiceGEP>(Lien)}));
  // The first request aims at the prepared student, so its refusal can be checked on a real row.
  // The second takes no row at all, only an option saying how to go on after an error.
  const std::vector<TBytes> Refusees = {
      Requete<IServiceEleveGEP>(u"Supprimer", EntreeNombresEtTextes({Ident<TXiEleveGEP>(Eleve)})),
      Requete<IServiceRelationEleveGEPResponsableGEP>(u"SupprimerToutesResponsableEleveGEPResponsableGEP",
                                                      EntreeNombresEtTextes({Cardinal(OOT_ContinuerSiErreur)})),
  };
  TBytes Reponse;
  TypeOrdreDecode Notification;
  std::vector<TBytes> Refus;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    // The permitted call goes first. Its success shows that the client is logged in and its
    // requests are understood, so the refusals that follow come from the kind of service and not
    // from the connection.
    Reponse = C.Appeler(Appel);
    Notification = C.Notification();
    // No notification is awaited for these: a refused call changes nothing that the other client
    // could hear of.
    for (const TBytes& Q : Refusees) Refus.push_back(C.Appeler(Q));
  });
  EXPECT_FALSE(essai::ReponseException(Reponse));
  EXPECT_FALSE(Notification.Donnees.empty());
  EXPECT_FALSE(Xi().Table<TXiRelationCoursServiceGEP>()->ArticleExiste(Lien));
  // Without this check an empty or shortened list would let the loop below pass without having
  // examined each refusal.
  ASSERT_EQ(Refus.size(), Refusees.size());
  // (ASCII part of "L'invocation à distance n'est pas autorisée pour ce type de service".)
  for (const TBytes& B : Refus) EXPECT_TRUE(essai::ReponseException(B) && essai::ReponseContient(B, "n'est pas autoris"));
  // Had the first refused request been carried out, this row would be missing.
  EXPECT_TRUE(Xi().Table<TXiEleveGEP>()->ArticleExiste(Eleve));
}

// A connection logged in for consultation is refused the course link's deletion before anything
// changes: the link stays and the base file is the same.
TEST_F(TablesGEPReseau, UneConsultationNeSupprimeAucunLienDeCours) {
  Cardinal Eleve = 0;
  const Cardinal Lien = LienCoursPrepare(Eleve);
  // The declaration carries the network identifier of the served base's list. This test opens its
  // own connection instead of using the two ready clients, so it has to send the declaration
  // itself.
  const TBytes Declaration = essai::TEnvironnementServeurEssai::RequeteProxies(Liste()->IdentifiantReseau(), 2);
  const TBytes Appel =
      Requete<IServiceRelationCoursServiceGEP>(u"Supprimer", EntreeNombresEtTextes({Ident<TXiRelationCoursServiceGEP>(Lien)}));
  TXiProfilServeur& Profils = *FEnv->FGestionBase->GetBaseXi()->TableProfilsServeur();
  // The login takes the profile's identifier, so the current profile's row number is converted
  // first.
  const Cardinal IdentProfil = Profils.IdentDeNumero(Profils.GetNumeroProfilCourant());
  // Taken once the preparation is validated and before the client connects. The final comparison
  // therefore covers the login, the declaration and the refused call together.
  const TBytes Avant = test::LireOctetsFichier(FNom);
  TBytes Declaree, Refus;
  FEnv->AvecClient([&] {
    essai::TClientEssaiServeur Consultation;
    Consultation.Connecter(FEnv->FPort);
    // The steps run from left to right and stop at the first unexpected result: identification,
    // authentication, then a login asking for DemandeConsult that must be granted as
    // AutoriseConsult with LoginOk. Throwing ends the scenario there, as the two requests would
    // prove nothing without a consultation login.
    if (Consultation.Identifier(u"MARTIN", u"Secret1") != 0 || Consultation.Authentifier() != 0 ||
        Consultation.Login(IdentProfil, DemandeConsult) != std::make_pair(Byte(AutoriseConsult), Byte(LoginOk)))
      throw std::runtime_error("consultation");
    // Sent before the call and kept apart from it: its reply must be free of any exception, which
    // shows that consultation is enough to declare the list and that only the change is refused.
    Declaree = Consultation.Requete(u"TOrdreInvocationService", Declaration, CGenreInterlocuteurProgrammes);
    Refus = Consultation.Requete(u"TOrdreInvocationService", Appel, CGenreInterlocuteurProgrammes);
  });
  EXPECT_FALSE(essai::ReponseException(Declaree));
  // The text tells this refusal from the one for local services in the previous test: here the
  // service may be called remotely, but the connection lacks the rights.
  EXPECT_TRUE(essai::ReponseException(Refus) && essai::ReponseContient(Refus, "Droits insuffisants"));
  EXPECT_TRUE(Xi().Table<TXiRelationCoursServiceGEP>()->ArticleExiste(Lien));
  // A byte-for-byte comparison also catches a write that would leave the link in place, which the
  // check on the row alone would miss.
  EXPECT_EQ(test::LireOctetsFichier(FNom), Avant);
}

}  // namespace
}  // namespace qv
