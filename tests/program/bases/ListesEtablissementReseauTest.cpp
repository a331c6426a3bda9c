// The establishments' reference lists and links, the families and the staged national-file
// teaching services reached over the network by their wire indexes on the served base's list:
// each call is done in the served base, the first one reaches the other logged-in client, and a
// "SIMULATION" deletion changes neither the base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/assessment/TableDor_Orientation.h"
#include "school/tables/assessment/TableDor_Specialite.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/people/ServiceEtablissementBase.interface.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/services/people/ServiceRelationEtablissementLV1.interface.h"
#include "school/services/people/ServiceIntegriteEtablissement.interface.h"
#include "school/services/teaching/ServiceServiceGEP.interface.h"
#include "school/services/timetable/ServiceRelationCoursServiceGEP.interface.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/lists/ServiceGenreEtablissement.interface.h"
#include "school/services/timetable/ServiceContrat.interface.h"
#include "school/services/people/ServiceLV1.interface.h"
#include "school/services/people/ServiceOption.interface.h"
#include "school/services/lists/ServiceFiliere.interface.h"
#include "school/services/people/ServiceRelationSpecialiteOption.interface.h"
#include "school/services/people/ServiceRelationOptionEtablissement.interface.h"
#include "school/services/people/ServiceRelationSpecialiteEtablissement.interface.h"
#include "school/services/timetable/ServiceGroupeGEP.interface.h"
#include "school/services/people/ServiceDivisionGEP.interface.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/people/TableDor_LV1.h"
#include "school/tables/people/TableDor_Option.h"
#include "school/tables/people/TableDor_RelationOptionEtablissement.h"
#include "school/tables/people/TableDor_RelationSpecialiteEtablissement.h"
#include "school/tables/people/TableDor_RelationSpecialiteOption.h"
#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/assessment/TableDor_Famille.h"
#include "school/tables/lists/TableDor_Filiere.h"
#include "school/tables/lists/TableDor_GenreEtablissement.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/lists/TableDor_ModaliteGEP.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"
#include "school/tables/assessment/TableDor_RelationFamille.h"
#include "school/tables/teaching/TableDor_ServiceGEP.h"
#include "school/tables/assessment/TableDor_SousFamille.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/store/AideStore.h"

namespace qv {
namespace {

using essai::EntreeNombresEtTextes;

using ListesEtablissementReseau = essai::EcoleServieParIndiceTest;

// Builds a small web of linked articles in one transaction, sends one request per target article,
// then reads the tables to see both the direct effects and the knock-on ones. The numbers returned
// during setup are used twice: turned into idents for the requests, and as they are for the final
// checks. Several articles exist in pairs, so that a deletion that cascades can be told from one
// that was asked for, and a real deletion from a simulated one. The setup must be committed before
// the requests are built and sent.
TEST_F(ListesEtablissementReseau, ChaqueServiceParSonIndiceEtLAutreClientEstPrevenu) {
  // Everything created from here to Valider() belongs to this preparation, so the clients' calls
  // start from a finished set of articles.
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  TListeProxiesServicesInvocables* L = Liste();
  Cardinal Etablissement = 0, Genre = 0, Contrat = 0, Langue = 0, Gardee = 0, Option = 0, Autre = 0, Filiere = 0;
  GetServiceEtablissement(L)->Creer(u"Lycée Sud", u"", {}, Etablissement);
  GetServiceGenreEtablissement(L)->Creer(u"PRIVE", Genre);
  GetServiceContrat(L)->Creer(u"P1", Contrat);
  GetServiceLV1(L)->Creer(u"ANGLAIS", Langue);
  // Two languages are needed because one is really deleted and the other is only the trial's
  // target. A single one, already gone, could not show that the trial leaves its article in place.
  GetServiceLV1(L)->Creer(u"ALLEMAND", Gardee);
  GetServiceOption(L)->Creer(u"LATIN", u"", u"", Option);
  // A second option, never deleted, carries LienGrec. Had that link hung from "LATIN", it would go
  // with that option and its own deletion request would have nothing left to act on.
  GetServiceOption(L)->Creer(u"GREC", u"", u"", Autre);
  GetServiceFiliere(L)->Creer(Lycee, u"EURO", u"", Filiere);
  // A speciality of its orientation, both with their idents: the links are stored, so what they
  // name must be too.
  const Cardinal Orientation = Xi().Table<TXiOrientation>()->Creer({0, u"2nde", CycleLong});
  TypeSpecialite Sp;
  // Sets the whole record up first; the label and the orientation are then written over the
  // initial content, so this call has to stay ahead of them.
  Xi().Table<TXiSpecialite>()->InitialiserContenu(Sp);
  Sp.Libelle = u"Générale";
  Sp.NumeroOrientation = Orientation;
  const Cardinal Specialite = Xi().Table<TXiSpecialite>()->Creer(Sp);
  Cardinal LienLatin = 0, LienGrec = 0, Offre = 0, Accueil = 0;
  // No request names LienLatin. It exists to show that deleting its option takes the link away as
  // well.
  GetServiceRelationSpecialiteOption(L)->Creer(Option, Specialite, LienLatin);
  GetServiceRelationSpecialiteOption(L)->Creer(Autre, Specialite, LienGrec);
  // The offer refers to the link between speciality and option, not to the option itself, so
  // LienGrec must have its number before this line.
  GetServiceRelationOptionEtablissement(L)->Creer(LienGrec, Etablissement, Offre);
  GetServiceRelationSpecialiteEtablissement(L)->Creer(Specialite, Etablissement, Accueil);
  Cardinal Famille = 0, Eleve = 0, LienFamille = 0, Generique = 0;
  // The family is opened to students with FAM_Eleve, the same kind that the link to the student
  // gives further down.
  GetServiceFamille(L)->Creer(u"Options", {FAM_Eleve}, Famille);
  const Cardinal SousFamille = CreerArticleVide(Xi().Table<TXiSousFamille>(), [&](TypeSousFamille& S) {
    S.NumeroFamille = Famille;
    S.Nom = u"Latinistes";
  });
  GetServiceEleve(L)->Creer(u"ALICE", u"Marie", 40000, Eleve);
  // The linked article is given as a kind and a number together, since a number alone doesn't say
  // which table it belongs to.
  GetServiceRelationFamille(L)->Creer(SousFamille, FAM_Eleve, Eleve, LienFamille);
  GetServiceFamilleGenerique(L)->Creer(Comportement, u"Attitude", 0, Generique);
  Cardinal Tenu = 0, Stage = 0;
  // The staged subject, group and service below all name Tenu as their establishment, not the
  // Etablissement created at the start.
  GetServiceEtablissementBase(L)->Creer(Et_Secondaire, u"Annexe", u"", Tenu);
  // The braces give every field a defined starting value, so only those that matter are filled in.
  // S is also read after the calls: its NumeroGroupe is how the checks find the group again.
  TypeServiceGEP S{};
  S.GenreGroupe = EstUnGroupeGEP;
  S.Matricule = u"M1";
  S.NumeroEtablissement = Tenu;
  S.NumeroMatiere = CreerArticleVide(Xi().Table<TXiMatiereGEP>(), [&](TypeMatiereGEP& M) {
    M.Code = u"MATH";
    M.NumeroEtablissementBase = Tenu;
  });
  S.NumeroModalite = CreerArticleVide(Xi().Table<TXiModaliteGEP>(), [](TypeModaliteGEP& M) { M.Code = u"CG"; });
  S.NumeroGroupe = CreerArticleVide(Xi().Table<TXiGroupeGEP>(), [&](TypeGroupeGEP& G) {
    G.Nom = u"G";
    // This makes the group depend on the contract that the last request deletes, which is what
    // puts the move to the default contract to the test.
    G.NumeroContrat = Contrat;
    G.NumeroEtablissementBase = Tenu;
  });
  // Comes after the subject, the modality and the group, whose numbers S must already hold.
  GetServiceServiceGEP(L)->CreerSurModele(S, Stage);
  Preparation->Valider();

  // The order counts where articles depend on each other: the offer is deleted before LienGrec,
  // which it refers to, and the staged service before the contract of its group. Each request has
  // its own target, so no call aims at an article that an earlier request named. The idents are
  // worked out here, while all the articles still exist.
  const std::vector<TBytes> Requetes = {
      Requete<IServiceGenreEtablissement>(
          u"ModifierLibelle", EntreeNombresEtTextes({Ident<TXiGenreEtablissement>(Genre)}, {"PRIVE SOUS CONTRAT"})),
      Requete<IServiceLV1>(u"Supprimer", EntreeNombresEtTextes({Ident<TXiLV1>(Langue)})),
      Requete<IServiceOption>(u"Supprimer", EntreeNombresEtTextes({Ident<TXiOption>(Option)})),
      Requete<IServiceFiliere>(u"Supprimer", EntreeNombresEtTextes({Ident<TXiFiliere>(Filiere)})),
      Requete<IServiceRelationOptionEtablissement>(
          u"Supprimer", EntreeNombresEtTextes({Ident<TXiRelationOptionEtablissement>(Offre)})),
      Requete<IServiceRelationSpecialiteOption>(
          u"Supprimer", EntreeNombresEtTextes({Ident<TXiRelationSpecialiteOption>(LienGrec)})),
      Requete<IServiceRelationSpecialiteEtablissement>(
          u"Supprimer", EntreeNombresEtTextes({Ident<TXiRelationSpecialiteEtablissement>(Accueil)})),
      Requete<IServiceFamille>(u"ModifierNom", EntreeNombresEtTextes({Ident<TXiFamille>(Famille)}, {"Langues"})),
      Requete<IServiceRelationFamille>(u"Supprimer",
                                       EntreeNombresEtTextes({Ident<TXiRelationFamille>(LienFamille)})),
      Requete<IServiceFamilleGenerique>(
          u"ModifierLibelle", EntreeNombresEtTextes({Ident<TXiFamilleGenerique>(Generique)}, {"Conduite"})),
      Requete<IServiceServiceGEP>(u"Supprimer", EntreeNombresEtTextes({Ident<TXiServiceGEP>(Stage)})),
      Requete<IServiceContrat>(u"Supprimer", EntreeNombresEtTextes({Ident<TXiContrat>(Contrat)})),
  };
  // The ten letters alone, with no length in front and no ending zero, passed as the request's
  // annexes.
  const TBytes Simulation = {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'};
  // The same operation as the real deletion of Langue, with only the ident and the annexes
  // changed. As the real one does remove its language, Gardee's survival can be put down to the
  // annexes.
  const TBytes Essai = Requete<IServiceLV1>(u"Supprimer", EntreeNombresEtTextes({Ident<TXiLV1>(Gardee)}), Simulation);

  TEssai Resultat;
  // Stops the test if the helper fails fatally, since the checks below would then judge calls that
  // may not have been made.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(Requetes, Essai, Resultat));
  EXPECT_EQ(Xi().Table<TXiGenreEtablissement>()->Lire(Genre).Libelle, u"PRIVE SOUS CONTRAT");
  EXPECT_FALSE(Xi().Table<TXiLV1>()->ArticleExiste(Langue));
  EXPECT_FALSE(Xi().Table<TXiOption>()->ArticleExiste(Option));
  // Gone without being asked for: only its option "LATIN" was named in a request.
  EXPECT_FALSE(Xi().Table<TXiRelationSpecialiteOption>()->ArticleExiste(LienLatin));
  EXPECT_FALSE(Xi().Table<TXiFiliere>()->ArticleExiste(Filiere));
  EXPECT_FALSE(Xi().Table<TXiRelationOptionEtablissement>()->ArticleExiste(Offre));
  // Its option "GREC" is still there, so this absence comes from the link's own request and not
  // from a cascade.
  EXPECT_FALSE(Xi().Table<TXiRelationSpecialiteOption>()->ArticleExiste(LienGrec));
  EXPECT_FALSE(Xi().Table<TXiRelationSpecialiteEtablissement>()->ArticleExiste(Accueil));
  EXPECT_EQ(Xi().Table<TXiFamille>()->Lire(Famille).Nom, u"Langues");
  // The family was only renamed and the student kept, so neither can have taken the link away.
  EXPECT_FALSE(Xi().Table<TXiRelationFamille>()->ArticleExiste(LienFamille));
  EXPECT_EQ(Xi().Table<TXiFamilleGenerique>()->Lire(Generique).Libelle, u"Conduite");
  EXPECT_FALSE(Xi().Table<TXiServiceGEP>()->ArticleExiste(Stage));
  // The contract's national-import group went to the built-in contract first.
  EXPECT_FALSE(Xi().Table<TXiContrat>()->ArticleExiste(Contrat));
  // Reading the group also shows that it outlived its contract: the deletion changed the number it
  // holds and did not remove it.
  EXPECT_EQ(Xi().Table<TXiGroupeGEP>()->Lire(S.NumeroGroupe).NumeroContrat,
            Xi().Table<TXiContrat>()->NumeroContratParDefaut());
  // The dry run: answered, the language still there, the file untouched.
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  // This and the file comparison would also hold for a call that was refused, so they prove a dry
  // run only together with the exception check above.
  EXPECT_TRUE(Xi().Table<TXiLV1>()->ArticleExiste(Gardee));
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
}

}  // namespace
}  // namespace qv
