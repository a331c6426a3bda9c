// The connected user's own details and consents entered on the web, as a table of requests over a
// current school base whose people's services record what they receive: each space's values in
// their order, a staff member's parents' mailings by his function, a guardian's contact details
// and consents as the tab's two settings say and his choices only for his own pupils, a tutor's
// numbers kept to 20 characters and his function found, made or cleared; the other spaces refused.
#include "tests/webentry/AideSaisieHttp.h"
#include "tests/support/school/services/core/EnregistreurAppelsEssai.h"

#include "school/services/life/ServiceFonctionEntreprise.interface.h"
#include "school/services/life/I_ServiceMaitreDeStage.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/people/I_ServiceRelationEleveResponsable.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/tables/life/TableDor_FonctionEntreprise.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/communication/TableDor_PublicationSurInternet.h"
#include "school/tables/life/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.h"
#include "school/tables/people/TableDor_Personnel.h"

namespace qv {
namespace test {
namespace {

// Each test sends requests of kind 12 through Appeler and compares, as text, the calls that reach
// the services with the list it expects. SetUp makes the users and their pupils, then creates
// recorders for five services, all writing to the one FJournal, so the order of calls is seen
// across services too. Informations builds and sends a request; Reglages sets the two settings
// that the guardian's values depend on. The journal keeps growing, so a test clears FAppels before
// each request whose calls it compares.
QV_ENREGISTREUR_APPELS_(IServicePersonnel)
QV_ENREGISTREUR_APPELS_(IServiceProfesseur)
QV_ENREGISTREUR_APPELS_(IServiceResponsable)
QV_ENREGISTREUR_APPELS_(IServiceRelationEleveResponsable)
QV_ENREGISTREUR_APPELS_(IServiceMaitreDeStage)

class SaisieHttpInfoPerso : public BaseCouranteSaisieHttp {
 protected:
  void SetUp() override {
    BaseCouranteSaisieHttp::SetUp();
    const auto Fonction = [&](TypeGenreFonctionPersonnel G) {
      return Article<TXiFonctionPersonnel>([&](TypeFonctionPersonnel& F) {
        F.Nom = u"F" + IntToStr(Integer(FIdentEssai));
        F.GenreFonction = G;
      });
    };
    const auto Personnel = [&](Cardinal AFonction) {
      return Article<TXiPersonnel>([&](TypePersonnel& P) {
        P.Nom = u"P" + IntToStr(Integer(FIdentEssai));
        P.NumeroFonction = AFonction;
      });
    };
    // One staff member of direction, one of encadrement, and one whose function number 0 means
    // none: the same body sent by each shows which calls depend on the function.
    FDirection = Personnel(Fonction(FP_Direction));
    FEncadrement = Personnel(Fonction(FP_Encadrement));
    FSansFonction = Personnel(0);
    FProfesseur = Article<TXiProfesseur>([](TypeProfesseur& P) { P.Nom = u"MARTIN"; });
    FResponsable = Article<TXiResponsable>([](TypeResponsable& R) { R.Nom = u"DURAND"; });
    FEnfant = Article<TXiEleve>([](TypeEleve& E) { E.Nom = u"LEA"; });
    FAutre = Article<TXiEleve>([](TypeEleve& E) { E.Nom = u"TOM"; });
    // Only FEnfant is tied to the guardian; FAutre stays without a relation so that choices sent
    // for him can be seen to be skipped.
    FRelation = Article<TXiRelationEleveResponsable>([&](TypeRelationEleveResponsable& R) {
      R.NumeroEleve = FEnfant;
      R.NumeroResponsable = FResponsable;
    });
    FTuteur = Article<TXiMaitreDeStage>([](TypeMaitreDeStage& M) { M.Nom = u"PETIT"; });
    // The tutor has no direct link to the pupil: the placement holds the pupil, and a relation row
    // ties that placement to the tutor.
    const Cardinal Stage = Article<TXiStage>([&](TypeStage& S) { S.NumeroEleve = FEnfant; });
    Article<TXiRelationStageMaitreDeStage>([&](TypeRelationStageMaitreDeStage& R) {
      R.NumeroStage = Stage;
      R.NumeroMaitreDeStage = FTuteur;
    });
    FChef = Article<TXiFonctionEntreprise>([](TypeFonctionEntreprise& F) { F.Nom = u"Chef"; });
    FEnregistreurs = {Creer<TEnregistreurIServicePersonnel>(Liste(), FBase, &FJournal).get(),
                      Creer<TEnregistreurIServiceProfesseur>(Liste(), FBase, &FJournal).get(),
                      Creer<TEnregistreurIServiceResponsable>(Liste(), FBase, &FJournal).get(),
                      Creer<TEnregistreurIServiceRelationEleveResponsable>(Liste(), FBase, &FJournal).get(),
                      Creer<TEnregistreurIServiceMaitreDeStage>(Liste(), FBase, &FJournal).get()};
  }
  // The two settings of the personal details' tab (49), made where the tree lacks them.
  void Reglages(bool ACoordonnees, bool AAutorisations) {
    auto& T = Table<TXiPublicationSurInternet>();
    // Finds the node by parent, name and index and changes its value alone, or makes it when none
    // matches, so calling Reglages again in a test rewrites the same nodes. It returns the Ident
    // and not the row number, since a child points to its parent through IdentPere.
    const auto Noeud = [&](Cardinal APere, const String& ANom, Cardinal AIndice, TypeHttpVariable AType,
                           const String& AValeur) {
      for (Cardinal N : T.ListeNumeros()) {
        TypePublicationSurInternet R = T.Lire(N);
        if (R.IdentPere == APere && R.Nom == ANom && R.Indice == AIndice) {
          R.Valeur = AValeur;
          T.Modifier(N, R);
          return R.Ident;
        }
      }
      TypePublicationSurInternet R{};
      R.Ident = ++FIdentEssai;
      R.IdentPere = APere;
      R.Nom = ANom;
      R.Indice = AIndice;
      R.TypeVariable = AType;
      R.Valeur = AValeur;
      R.Publie = true;
      T.CreerArticleSansControle(R);
      return R.Ident;
    };
    // The inner call runs first and gives the Onglets node under parent 0; its Ident is the parent
    // of the Onglet node of index 49, which in turn holds the two Booleans.
    const Cardinal Onglet = Noeud(Noeud(0, u"Onglets", 0, TypeHttpCategorie, {}), u"Onglet", 49, TypeHttpCategorie, {});
    Noeud(Onglet, u"AutoriserSaisieCoordonnees", 0, TypeHttpBoolean, ACoordonnees ? u"1" : u"0");
    Noeud(Onglet, u"AutoriserSaisieAutorisations", 0, TypeHttpBoolean, AAutorisations ? u"1" : u"0");
    // Reads the settings back through the table's own accessors, so a node hung in the wrong place
    // fails here and not as a puzzling list of calls later. A failed ASSERT leaves only this
    // method: the calling test runs on, already marked as failed.
    ASSERT_EQ(T.AutoriserSaisieCoordonnees(), ACoordonnees);
    ASSERT_EQ(T.AutoriserSaisieAutorisations(), AAutorisations);
  }
  static String Texte(const String& ANom, const String& AValeur) { return Valeur(ANom, TypeHttpString, AValeur); }
  static String Oui(const String& ANom, bool A) { return Valeur(ANom, TypeHttpBoolean, A ? u"1" : u"0"); }
  String Eleve(Cardinal AEleve, const String& ACorps) { return u"<Eleve N='" + Id<TXiEleve>(AEleve) + u"'>" + ACorps + u"</Eleve>"; }
  // The request in that space by that user (the guardian's and the tutor's member their pupil).
  String Informations(TypeGenreEspace AEspace, Cardinal AUtilisateur, const String& ACorps) {
    const String Membre = AEspace == Espace_Parent || AEspace == Espace_Entreprise
                              ? u"<Membre G='4' N='" + Id<TXiEleve>(FEnfant) + u"'/>"
                              : String();
    return Appeler(Requete(12, AEspace, AUtilisateur, ACorps, Membre));
  }
  // Requests carry idents while the recorded calls carry row numbers; this writes a row number the
  // way the expected calls show it.
  static std::string N(Cardinal A) { return std::to_string(A); }

  Cardinal FDirection = 0, FEncadrement = 0, FSansFonction = 0, FProfesseur = 0, FResponsable = 0, FEnfant = 0,
           FAutre = 0, FRelation = 0, FTuteur = 0, FChef = 0;
  // Declared ahead of FEnregistreurs, so the vector's references are released before the journal
  // whose address the recorders were given.
  TJournalAppelsEssai FJournal;
  std::vector<TRef<TServicesBaseTransactionnel>> FEnregistreurs;
};

// Every space's values, in their order, each call what it received.
TEST_F(SaisieHttpInfoPerso, ChaqueEspaceSesValeursDansLOrdre) {
  // CourrierPapierAutorise is second in this body, yet ModifierAccepteCourrier is the last call
  // expected: the order checked is the one the values are applied in, not the one they are sent
  // in.
  const String Tout = Texte(u"EMail", u"a@b.fr") + Oui(u"CourrierPapierAutorise", false) +
                      Texte(u"TelephonePortable", u"0601") + Texte(u"IndicatifTel", u"+33") +
                      Oui(u"SMSAutorise", true) + Oui(u"EMailAutorise", true) +
                      Oui(u"EMailEtablissementAutorise", false) + Oui(u"EMailParentAutorise", true);
  // The six calls common to the three staff members. EMailAutorise gives ModifierAccepteEmail its
  // 1 and EMailEtablissementAutorise gives ModifierDestinataireInfosGenerales its 0; opposite
  // values keep the two from being confused.
  const auto Personnel = [&](Cardinal P) {
    const std::string X = N(P);
    return std::vector<std::string>{"ModifierEmail(" + X + ",a@b.fr,1)", "ModifierTelephonePortable(" + X + ",0601)",
                                    "ModifierIndicatif(" + X + ",+33)", "ModifierAvecSMS(" + X + ",1)",
                                    "ModifierAccepteEmail(" + X + ",1)", "ModifierDestinataireInfosGenerales(" + X + ",0)"};
  };
  // All three staff members send EMailParentAutorise, but only the one of direction gets
  // ModifierDestinataireInfosParent. For the other two the value is passed over and the answer is
  // still ok.
  std::vector<std::string> Direction = Personnel(FDirection);
  Direction.push_back("ModifierDestinataireInfosParent(" + N(FDirection) + ",1)");
  Direction.push_back("ModifierAccepteCourrier(" + N(FDirection) + ",0)");
  std::vector<std::string> Encadrement = Personnel(FEncadrement), Sans = Personnel(FSansFonction);
  Encadrement.push_back("ModifierAccepteCourrier(" + N(FEncadrement) + ",0)");
  Sans.push_back("ModifierAccepteCourrier(" + N(FSansFonction) + ",0)");
  const std::string P = N(FProfesseur);
  // Unlike the staff, a teacher has his text message consent written by ModifierAccepteSMS, and
  // the parents' mailing needs no function.
  const std::vector<std::string> Professeur = {
      "ModifierEmail(" + P + ",a@b.fr,1)",        "ModifierTelephonePortable(" + P + ",0601)",
      "ModifierIndicatif(" + P + ",+33)",         "ModifierAccepteSMS(" + P + ",1)",
      "ModifierAccepteEmail(" + P + ",1)",        "ModifierDestinataireInfosGenerales(" + P + ",0)",
      "ModifierDestinataireInfosParent(" + P + ",1)", "ModifierAccepteCourrier(" + P + ",0)"};
  struct TCas {
    const char* Nom;
    TypeGenreEspace Espace;
    Cardinal Utilisateur;
    String Corps;
    std::vector<std::string> Appels;
  };
  // The last row sends an empty body and expects no call: a value absent from the request is left
  // alone, not written empty.
  const TCas Cas[] = {
      {"direction", Espace_Etablissement, Ident<TXiPersonnel>(FDirection), Tout, Direction},
      {"encadrement", Espace_Etablissement, Ident<TXiPersonnel>(FEncadrement), Tout, Encadrement},
      {"sans fonction", Espace_Etablissement, Ident<TXiPersonnel>(FSansFonction), Tout, Sans},
      {"professeur", Espace_Professeur, Ident<TXiProfesseur>(FProfesseur), Tout, Professeur},
      {"rien", Espace_Professeur, Ident<TXiProfesseur>(FProfesseur), {}, {}},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    FJournal.FAppels.clear();
    EXPECT_EQ(Informations(C.Espace, C.Utilisateur, C.Corps), u"ok");
    EXPECT_EQ(FJournal.FAppels, C.Appels);
  }
}

// A guardian's contact details and consents as the two settings say; the choices of a pupil not
// his skipped, his own pupil's applied.
TEST_F(SaisieHttpInfoPerso, UnResponsableSelonLesReglagesDeLOnglet) {
  // FAutre comes before FEnfant and with the opposite bulletin choice: skipping him must not stop
  // the pupil after him, and a bulletin call with 1 would betray a choice applied to the wrong
  // pupil.
  const String Corps = Texte(u"EMail", u"r@d.fr") + Texte(u"TelephonePortable", u"0611") +
                       Texte(u"IndicatifTel", u"+32") + Oui(u"EMailAutorise", true) + Oui(u"SMSAutorise", false) +
                       Oui(u"CourrierPapierAutorise", true) + Oui(u"EstDestinataireInfosGenerales", true) +
                       Eleve(FAutre, Oui(u"EstDestinataireBulletin", true)) +
                       Eleve(FEnfant, Oui(u"EstDestinataireBulletin", false) + Oui(u"EstDestinataireInfosEleve", true) +
                                          Oui(u"EstDestinataireInfosProfesseur", true));
  // General consents are recorded against the guardian's row, the choices about a pupil against
  // the row of their relation.
  const std::string R = N(FResponsable), L = N(FRelation);
  const std::vector<std::string> Coordonnees = {"ModifierEmail(" + R + ",r@d.fr,1)",
                                                "ModifierTelephonePortable(" + R + ",0611)",
                                                "ModifierIndicatif(" + R + ",+32)"};
  // EMailAutorise belongs to this setting although EMail is a contact detail: with consents alone
  // allowed, the consent is written and the address is not.
  const std::vector<std::string> Autorisations = {
      "ModifierAutorisationEmail(" + R + ",1)",          "ModifierAutorisationSMS(" + R + ",0)",
      "ModifierAutorisationCourrierPapier(" + R + ",1)", "ModifierDestinataireInfosGenerales(" + R + ",1)",
      "ModifierDestinataireBulletin(" + L + ",0)",       "ModifierDestinataireInfosEleve(" + L + ",1)",
      "ModifierDestinataireInfosProfesseur(" + L + ",1)"};
  std::vector<std::string> Tout = Coordonnees;
  Tout.insert(Tout.end(), Autorisations.begin(), Autorisations.end());
  // The same body gets the answer ok in all four combinations: a setting that is off drops its
  // values silently, down to no call at all when both are off.
  const std::tuple<bool, bool, std::vector<std::string>> Cas[] = {
      {false, false, {}}, {true, false, Coordonnees}, {false, true, Autorisations}, {true, true, Tout}};
  for (const auto& [Coord, Autor, Appels] : Cas) {
    SCOPED_TRACE(std::to_string(Coord) + std::to_string(Autor));
    Reglages(Coord, Autor);
    FJournal.FAppels.clear();
    EXPECT_EQ(Informations(Espace_Parent, Ident<TXiResponsable>(FResponsable), Corps), u"ok");
    EXPECT_EQ(FJournal.FAppels, Appels);
  }
}

// A tutor's numbers cut to 20 characters (the dialling code kept), his function named, found by
// its label once ListeFonctions made it, or cleared.
TEST_F(SaisieHttpInfoPerso, UnTuteurSesNumerosEtSaFonction) {
  const std::string M = N(FTuteur);
  const String Long = u"0123456789012345678901234";  // 25 characters
  auto& Fonctions = Table<TXiFonctionEntreprise>();
  struct TCas {
    const char* Nom;
    String Corps;
    std::vector<std::string> Appels;  // "#" stands for the function made by the request
  };
  // TelephonePortable and Fax lose their last five characters, IndicatifTel keeps all 25.
  // ModifierFonctionEntreprise is expected in each row, with 0 when the body has no Fonction. When
  // N and L disagree N wins, so Chef is set despite the label Gérant. That function does not exist
  // until the row with ListeFonctions, which makes it from the entry with E='1' and passes over
  // Autre with E='2', even though Fonction stands ahead of the list.
  const TCas Cas[] = {
      {"numeros",
       Texte(u"TelephonePortable", Long) + Texte(u"IndicatifTel", Long) + Texte(u"Fax", Long) +
           Texte(u"TelephoneFixe", u"0102") + Oui(u"EMailAutorise", true),
       {"ModifierTelPort(" + M + ",01234567890123456789)", "ModifierIndicatif(" + M + "," + StringVersUtf8(Long) + ")",
        "ModifierNumeroFax(" + M + ",01234567890123456789)", "ModifierTelFixe(" + M + ",0102)",
        "ModifierFonctionEntreprise(" + M + ",0)", "ModifierDestMail(" + M + ",1)"}},
      {"par son numero", u"<Fonction N='" + Id<TXiFonctionEntreprise>(FChef) + u"' L='Gérant'/>",
       {"ModifierFonctionEntreprise(" + M + "," + N(FChef) + ")"}},
      {"par son libelle", u"<Fonction L='Chef'/>", {"ModifierFonctionEntreprise(" + M + "," + N(FChef) + ")"}},
      {"faite par la requete",
       u"<Fonction L='Gérant'/><ListeFonctions><Fonction E='2' L='Autre'/><Fonction E='1' L='Gérant'/></ListeFonctions>",
       {"ModifierFonctionEntreprise(" + M + ",#)"}},
      {"libelle inconnu", u"<Fonction L='Personne'/>", {"ModifierFonctionEntreprise(" + M + ",0)"}},
      {"sans fonction", u"", {"ModifierFonctionEntreprise(" + M + ",0)"}},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    FJournal.FAppels.clear();
    EXPECT_EQ(Informations(Espace_Entreprise, Ident<TXiMaitreDeStage>(FTuteur), C.Corps), u"ok");
    std::vector<std::string> Attendus = C.Appels;
    // The number is looked up after the request because the function does not exist before it.
    for (std::string& A : Attendus)
      if (const size_t P = A.find('#'); P != std::string::npos) A.replace(P, 1, N(Fonctions.GetNumeroParNom(u"Gérant")));
    EXPECT_EQ(FJournal.FAppels, Attendus);
  }
  // Without this check, a function that was never made would turn # into 0 and match a call that
  // clears the function.
  EXPECT_NE(Fonctions.GetNumeroParNom(u"Gérant"), 0u);
  EXPECT_EQ(Fonctions.GetNumeroParNom(u"Autre"), 0u);
}

// The pupils', mobile and other spaces are refused before anything is read; a guardian naming a
// pupil that is not one is hostile: refused whole.
TEST_F(SaisieHttpInfoPerso, EspacesRefuses) {
  // Both settings are on, so the refusals below cannot be put down to a setting that is off.
  Reglages(true, true);
  const String Critique = u"leve: Erreur deserialisation Xml Erreur espace";
  const String Corps = Texte(u"EMail", u"x@y.fr");
  EXPECT_EQ(Informations(Espace_Eleve, Ident<TXiEleve>(FEnfant), Corps), Critique);
  EXPECT_EQ(Informations(Espace_Commun, 0, Corps), Critique);
  // Built by hand because Informations adds the member only for Espace_Parent and
  // Espace_Entreprise: user and member are those of an accepted guardian's request, and the space
  // alone differs.
  EXPECT_EQ(Appeler(Requete(12, Mobile_Parent, Ident<TXiResponsable>(FResponsable), Corps,
                            u"<Membre G='4' N='" + Id<TXiEleve>(FEnfant) + u"'/>")),
            Critique);
  EXPECT_EQ(Appeler(Requete(12, Mobile_Professeur, Ident<TXiProfesseur>(FProfesseur), Corps)), Critique);
  EXPECT_TRUE(FJournal.FAppels.empty());
  // 99999 matches no pupil and raises the xml error, whereas FAutre, who exists but is not this
  // guardian's, is merely skipped.
  EXPECT_EQ(Informations(Espace_Parent, Ident<TXiResponsable>(FResponsable), Corps + u"<Eleve N='99999'/>"),
            u"leve: Erreur deserialisation Xml Erreur xml");
}

}  // namespace
}  // namespace test
}  // namespace qv
