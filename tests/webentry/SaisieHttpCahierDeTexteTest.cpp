// The homework book entered on the web over a current school base with its real services: the
// publication, the order of creations and deletions, the pupils of a homework item and their
// completion date, the size limit of an attachment, the teacher's right on the course and on
// what the request names, and the hostile requests refused with nothing stored.
#include "tests/webentry/AideSaisieHttp.h"

#include "school/services/teaching/ServiceCahierDeTexte.interface.h"
#include "school/services/teaching/ServiceContenuDeCours.interface.h"
#include "school/services/core/ServiceTravailAFaire.interface.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/communication/TableDor_DocumentJoint.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/life/TableDor_RelationTravailAFaireEleve.h"
#include "school/tables/timetable/TableDor_TravailAFaire.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "webentry/SaisieHttpCahierDeTextesEtProgressions.h"

namespace qv {
namespace {

class SaisieHttpCahierDeTexte : public test::BaseCouranteSaisieHttp {
 protected:
  void SetUp() override {
    BaseCouranteSaisieHttp::SetUp();
    const Cardinal Profil = test::CreerProfilProfesseur(*FBase, u"Profil");
    FMartin = Table<TXiProfesseur>().NumeroDeIdent(test::CreerProfesseurAvecLogin(*FBase, u"MARTIN", u"MARTIN", u"S", Profil));
    FDupont = Table<TXiProfesseur>().NumeroDeIdent(test::CreerProfesseurAvecLogin(*FBase, u"DUPONT", u"DUPONT", u"S", Profil));
    FCours = CoursDeProfesseur(FMartin, 5000);
    FCoursDupont = CoursDeProfesseur(FDupont, 5010);
    FEleve = test::CreerEleve(*FBase, u"LEA", test::CreerAuthentifiant(*FBase, u"LEA", GAut_Dorvan, GConnex_Eleves));
  }
  // The request of the teacher on the course, week 3 unless told.
  String Cahier(const String& ACorps, Cardinal ACours = 0, Cardinal AProfesseur = 0, const String& ASemaine = u"3") {
    return Appeler(Requete(6, Espace_Professeur, Ident<TXiProfesseur>(AProfesseur ? AProfesseur : FMartin),
                           u"<Cours N='" + IntToStr(static_cast<Int64>(Ident<TXiCours>(ACours ? ACours : FCours))) + u"'/>" +
                               Valeur(u"NumeroSemaine", TypeHttpCardinal, ASemaine) + ACorps));
  }
  template <class T>
  String Id(Cardinal N) {
    return IntToStr(static_cast<Int64>(Ident<T>(N)));
  }
  Cardinal EntreeCreee(Cardinal ACours, bool APublie) {
    Cardinal N = 0;
    TypeDomaine D;
    D.Inclure(3);
    GetServiceCahierDeTexte(Liste())->Creer(ACours, D, N);
    GetServiceCahierDeTexte(Liste())->ModifierPublication(N, APublie);
    return N;
  }
  std::array<Cardinal, 4> Compte() {
    return {Table<TXiCahierDeTexte>().NombreArticles(), Table<TXiContenuDeCours>().NombreArticles(),
            Table<TXiTravailAFaire>().NombreArticles(), Table<TXiRelationTravailAFaireEleve>().NombreArticles()};
  }
  Cardinal FMartin = 0, FDupont = 0, FCours = 0, FCoursDupont = 0, FEleve = 0;
};

TEST_F(SaisieHttpCahierDeTexte, EntreesContenusEtTravaux) {
  // A new entry, published, with a content and a homework item given to Lea.
  const String Eleve = u"<ListeEleves><Eleve E='1' N='" + Id<TXiEleve>(FEleve) + u"'/></ListeEleves>";
  EXPECT_EQ(Cahier(u"<ListeCahierDeTextes><CahierDeTextes E='1' N='-1'>" + Valeur(u"Publie", TypeHttpBoolean, u"1") +
                   u"<Contenus><Contenu E='1' N='-2' L='Chapitre 1'>" + Valeur(u"Descriptif", TypeHttpString, u"Les fables") +
                   u"</Contenu></Contenus><ListeTravauxAFaire><TravailAFaire E='1' N='-3' G='2'>" +
                   Valeur(u"Descriptif", TypeHttpString, u"Exercice 4") + Valeur(u"Date", TypeHttpDateTime, u"12/11/2024") +
                   Eleve + u"</TravailAFaire></ListeTravauxAFaire></CahierDeTextes></ListeCahierDeTextes>"),
            u"ok");
  ASSERT_EQ(Compte(), (std::array<Cardinal, 4>{1, 1, 1, 1}));
  const Cardinal Entree = Table<TXiCahierDeTexte>().ListeNumerosParIdent().front();
  EXPECT_TRUE(Table<TXiCahierDeTexte>().Lire(Entree).Publie);
  const Cardinal Travail = Table<TXiTravailAFaire>().ListeNumerosParIdent().front();
  const Cardinal Contenu = Table<TXiContenuDeCours>().ListeNumerosParIdent().front();
  EXPECT_EQ(Table<TXiContenuDeCours>().Lire(Contenu).Titre, u"Chapitre 1");
  // The pupil completes it on the item's date.
  const TypeRelationTravailAFaireEleve Lien = Table<TXiRelationTravailAFaireEleve>().Lire(
      Table<TXiRelationTravailAFaireEleve>().ListeNumerosParIdent().front());
  EXPECT_EQ(Lien.NumeroEleve, FEleve);
  EXPECT_EQ(Lien.DateRealisation, Table<TXiTravailAFaire>().Lire(Travail).Date);
  EXPECT_NE(Lien.DateRealisation, 0.0);

  // In modification without Publie: unpublished. The only content deleted and another created
  // in the same entry: the creation comes first, so the entry stays.
  EXPECT_EQ(Cahier(u"<ListeCahierDeTextes><CahierDeTextes E='2' N='" + Id<TXiCahierDeTexte>(Entree) +
                   u"'><Contenus><Contenu E='3' N='" + Id<TXiContenuDeCours>(Contenu) +
                   u"'/><Contenu E='1' N='-5' L='Chapitre 2'/></Contenus>"
                   u"<ListeTravauxAFaire><TravailAFaire E='3' N='" + Id<TXiTravailAFaire>(Travail) +
                   u"'><ListeEleves><Eleve E='3' N='" + Id<TXiEleve>(FEleve) + u"'/></ListeEleves></TravailAFaire>"
                   u"</ListeTravauxAFaire></CahierDeTextes></ListeCahierDeTextes>"),
            u"ok");
  ASSERT_TRUE(Table<TXiCahierDeTexte>().ArticleExiste(Entree));
  EXPECT_FALSE(Table<TXiCahierDeTexte>().Lire(Entree).Publie);
  ASSERT_EQ(Table<TXiContenuDeCours>().NombreArticles(), 1u);
  EXPECT_EQ(Table<TXiContenuDeCours>().Lire(Table<TXiContenuDeCours>().ListeNumerosParIdent().front()).Titre, u"Chapitre 2");
  // The deleted item still treated its pupils: nothing of it is left.
  EXPECT_EQ(Table<TXiTravailAFaire>().NombreArticles(), 0u);
  EXPECT_EQ(Table<TXiRelationTravailAFaireEleve>().NombreArticles(), 0u);
}

// Two documents of one label in one element find the same file of the request; a file in
// creation gives the document its label and nature.
TEST_F(SaisieHttpCahierDeTexte, DocumentsDUnMemeFichier) {
  const String Joints = u"<ListeDocumentsJoints><DocumentJoint E='1' L='Plan'/><DocumentJoint E='1' L='Plan'/>"
                        u"</ListeDocumentsJoints>";
  EXPECT_EQ(Cahier(u"<ListeCahierDeTextes><CahierDeTextes E='1' N='-1'><Contenus><Contenu E='1' N='-2' L='C'>" + Joints +
                   u"</Contenu></Contenus></CahierDeTextes></ListeCahierDeTextes>"
                   u"<ListeFichiers><Fichier E='1' N='-7' G='0' L='Plan'/><Fichier E='1' N='-8' G='0' L='Autre'/></ListeFichiers>"),
            u"ok");
  ASSERT_EQ(Table<TXiDocumentJoint>().NombreArticles(), 1u);
  const TypeDocumentJoint D = Table<TXiDocumentJoint>().Lire(Table<TXiDocumentJoint>().ListeNumerosParIdent().front());
  EXPECT_EQ(D.LienExterne.LibellePublie, u"Plan");
  EXPECT_EQ(D.NumeroProfesseur, FMartin);
}

TEST(TailleDocumentJoint, ArrondiAuPair) {
  const struct {
    Integer Reglage;
    Int64 Limite;
  } Cas[] = {{1499, 1048576}, {1500, 2097152}, {2500, 2097152}, {499, 0}, {0, 0}};
  for (const auto& C : Cas)
    EXPECT_EQ(TSaisieHttpCahierDeTextesEtProgressions::TailleMaxDocument(C.Reglage), C.Limite) << C.Reglage;
}

// The teacher's right and the hostile requests: each refused whole, nothing stored.
TEST_F(SaisieHttpCahierDeTexte, DroitsEtRequetesHostiles) {
  const Cardinal EntreeDupont = EntreeCreee(FCoursDupont, true);
  Cardinal ContenuDupont = 0;
  GetServiceContenuDeCours(Liste())->CreerDeCahierDeTexte(EntreeDupont, 0, u"T", u"L", ContenuDupont);
  const Cardinal Entree = EntreeCreee(FCours, true);
  const std::array<Cardinal, 4> Avant = Compte();
  const String Refus = u"ResultatSaisieHttp [Erreur] Droits insuffisants";
  const String Critique = u"leve: Erreur deserialisation Xml Erreur xml";
  const String Nouvelle = u"<ListeCahierDeTextes><CahierDeTextes E='1' N='-1'/></ListeCahierDeTextes>";
  // A new entry, then another one named: the new one goes with the refusal.
  const auto PuisEntree = [&](const String& AEtat, const String& AN) {
    return u"<ListeCahierDeTextes><CahierDeTextes E='1' N='-1'/><CahierDeTextes E='" + AEtat + u"' N='" + AN +
           u"'/></ListeCahierDeTextes>";
  };
  const struct {
    String Reponse, Texte;
  } Cas[] = {
      {Refus, Cahier(Nouvelle, FCoursDupont)},
      {Refus, Cahier(Nouvelle, FCours, FDupont)},
      {Refus, Cahier(PuisEntree(u"3", Id<TXiCahierDeTexte>(EntreeDupont)))},
      {Refus, Cahier(u"<ListeCahierDeTextes><CahierDeTextes E='2' N='" + Id<TXiCahierDeTexte>(Entree) +
                     u"'><Contenus><Contenu E='1' N='-2' L='x'/><Contenu E='3' N='" + Id<TXiContenuDeCours>(ContenuDupont) +
                     u"'/></Contenus></CahierDeTextes></ListeCahierDeTextes>")},
      {Critique, Cahier(Nouvelle, FCours, 0, u"56")},
      {Critique, Cahier(Nouvelle, FCours, 0, u"-1")},
      {Critique, Cahier(Nouvelle, FCours, 0, u"trois")},
      {Critique, Appeler(Requete(6, Espace_Professeur, Ident<TXiProfesseur>(FMartin), Nouvelle))},
      {Critique, Cahier(PuisEntree(u"2", u"987654"))},
      {Critique, Cahier(u"<ListeCahierDeTextes><CahierDeTextes E='1' N='-1'><ListeTravauxAFaire><TravailAFaire E='1' N='-2'>"
                        u"<ListeEleves><Eleve E='1' N='4242'/></ListeEleves></TravailAFaire></ListeTravauxAFaire>"
                        u"</CahierDeTextes></ListeCahierDeTextes>")},
  };
  for (const auto& C : Cas) EXPECT_EQ(C.Texte, C.Reponse);
  EXPECT_EQ(Compte(), Avant);
  EXPECT_TRUE(Table<TXiCahierDeTexte>().Lire(Entree).Publie);
  // Week 55 is still a week a request may name.
  EXPECT_EQ(Cahier(Nouvelle, FCours, 0, u"55"), u"ok");
}

}  // namespace
}  // namespace qv
