// The web data-entry service and the handlers' base class: dispatch by kind, the transaction,
// the result, the journal lines and their redaction; the checks of space, signature, user and
// member, each case a row.
#include <gtest/gtest.h>

#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "tests/webentry/AideSaisieHttp.h"
#include "webentry/DictionnaireFlux.h"
#include "webentry/ResultatSaisieHttp.h"

namespace qv {
namespace {

using test::TSaisieEssai;

// Sends XML requests through a data-entry service and compares what comes back, what the journal
// records and what the handlers were given. The fixture fills a base with two pupils, a guardian
// linked to the first of them and a teacher. Requests name people by ident (500 to 700) in N,
// while the F members hold the article numbers the service should find for them. Saisie registers
// a recording handler for a kind and must run before a request of that kind; Appeler then turns
// the outcome into one string. One separate test calls the masking function directly, without the
// service.
class ServiceBrennix : public test::BaseSaisieHttp {
 protected:
  ServiceBrennix() {
    FJean = Eleve(500, u"Jean");
    FPaul = Eleve(501, u"Paul");
    FMarin = Responsable(600, u"Marin");
    Lier(FJean, FMarin);
    FMartin = Professeur(700, u"MARTIN");
  }
  // The stepping clock of HorlogeParPas captures this, so it must be removed before the fixture
  // goes. When no test installed it, FHorlogeAvant is still default-constructed and that value is
  // what gets set.
  ~ServiceBrennix() override { DefinirHorloge(FHorlogeAvant); }

  // A handler of that kind, kept by the service.
  TSaisieEssai* Saisie(TypeHttpSaisieClientLeger AGenre) {
    auto S = std::make_unique<TSaisieEssai>(FBase.get(), FService->XmlDonnee());
    // The raw pointer is taken before the move, since S is null afterwards. The service owns the
    // handler, so the caller must not delete it.
    TSaisieEssai* R = S.get();
    FService->AjouterSaisie(AGenre, std::move(S));
    return R;
  }
  // The result of the call, or the message of the exception it raised.
  String Appeler(const String& ATexte, TDictionnaireFlux* AFlux = nullptr) {
    // EResultatSaisieHttp has its own catch ahead of the general one, so a result the service
    // raises reads "leve: " and another exception, such as EReadError, reads "autre: ". A null
    // result gives "nil".
    try {
      TRef<IResultat> R = FService->TraiterSaisiesNet(ATexte, AFlux);
      return R ? u"resultat: " + R->GetMessage() : u"nil";
    } catch (const EResultatSaisieHttp& E) {
      return u"leve: " + E.Message();
    } catch (const Exception& E) {
      return u"autre: " + E.Message();
    }
  }
  String NomEleve(Cardinal N) { return Eleves().Lire(N).Nom; }
  // Has the signature of a handler's action but ignores both parameters. It writes to the base
  // from inside the call, so a rollback shows as the name being "Jean" again.
  void RenommerJean(const TypeParametresHttpSaisie&, TRef<IResultat>&) {
    TypeEleve E = Eleves().Lire(FJean);
    E.Nom = u"Changé";
    Eleves().Modifier(FJean, E);
  }
  // Every clock reading advances by AMillisecondes.
  void HorlogeParPas(double AMillisecondes) {
    FHorlogeAvant = DefinirHorloge([this, AMillisecondes] {
      // A TDateTime counts days, hence the division by the 86400000 milliseconds of a day. The
      // step is added at the reading itself, so two consecutive readings differ by exactly one
      // step: 1500 gives "Duree: 1500 ms".
      FInstant += AMillisecondes / 86400000.0;
      return FInstant;
    });
  }

  // Members are built in declaration order: FDossier has to come before FJournal, which takes its
  // path, and is destroyed after it.
  test::DossierTemporaire FDossier;
  test::TJournalSaisieEssai FJournal{FDossier.Texte()};
  TRef<TServiceBrennix> FService{Creer<TServiceBrennix>(&FEnvironnement.FListe, nullptr, FBase.get())};
  Cardinal FJean = 0, FPaul = 0, FMarin = 0, FMartin = 0;
  TDateTime FInstant = 46000;
  THorloge FHorlogeAvant;
};

// The defaults describe teacher 700 in space 1, an identity the service accepts, so a test writes
// only the part it varies. The root's name comes back in the journal as NomRequete.
String Requete(const String& ASaisie, const String& ASignature = u"<Utilisateur N='700'/>",
               const String& AEspace = u"<Espace G='1'/>", const String& ARacine = u"R") {
  return u"<" + ARacine + u">" + ASaisie + AEspace + u"<_Signature_>" + ASignature + u"</_Signature_></" + ARacine + u">";
}

TEST_F(ServiceBrennix, GenresEtLignes) {
  HorlogeParPas(1500);  // 1.5 s between the start and the end of each request
  TSaisieEssai* Zero = Saisie(HttpSaisieClientLeger_Identification);
  TSaisieEssai* Navigation = Saisie(HttpSaisieClientLeger_Navigation);
  // Kind 5 left without a handler, whatever the service declares.
  FService->AjouterSaisie(HttpSaisieClientLeger_AppreciationsGenerales, nullptr);
  Navigation->FAction = [](const TypeParametresHttpSaisie&, TRef<IResultat>&) {
    Construire<TErreurCritiqueSaisieHttp>(String(u"navigation"))->Lever();
  };
  // An empty Lignes means the journal is not compared for that row, not that it must be empty.
  // AvecFlux decides whether a dictionary is passed, which adds "Taille" to the timing line.
  struct Cas {
    String Texte;
    bool AvecFlux;
    const char16_t* Reponse;
    std::vector<String> Lignes;
  };
  const String Erreur = u" > [Erreur] EResultatSaisieHttp; ";
  // A missing G and the unreadable 'x' both count as kind 0 and reach its handler. G='30' is
  // journaled as kind 0 too, yet is refused as not given, while G='5' is a valid kind refused as
  // unknown because its handler is null. A row that fails expects the timing line first, then a
  // second line repeating it with the message and the request.
  const Cas Table[] = {
      {Requete(u"<Saisie/>"), false, u"nil", {u"Genre: 0; NomRequete: R; Duree: 1500 ms"}},
      {Requete(u"<Saisie G='x'/>", u"<Utilisateur N='700'/>", u"<Espace G='1'/>", u"Nom"), true, u"nil",
       {u"Genre: 0; NomRequete: Nom; Taille: 0; Duree: 1500 ms"}},
      {Requete(u"<Saisie G='30'/>"), false, u"leve: ResultatSaisieHttp [Erreur Critique] Type de saisie non renseigné !",
       {u"Genre: 0; NomRequete: R; Duree: 1500 ms",
        u"Genre: 0; NomRequete: R; Duree: 1500 ms" + Erreur +
            u"ResultatSaisieHttp [Erreur Critique] Type de saisie non renseigné !;\r\n"
                u"<R><Saisie G=\"30\"/><Espace G=\"1\"/><_Signature_><Utilisateur N=\"700\"/></_Signature_></R>\r\n"}},
      {Requete(u"<Saisie G='5'/>"), false, u"leve: ResultatSaisieHttp [Erreur Critique] Type de saisie non connue !", {}},
      {Requete(u"<Saisie G='1'/>"), false, u"leve: ResultatSaisieHttp [Erreur Critique] navigation", {}},
      {u"", false, u"leve: Erreur deserialisation Xml Erreur xml",
       {u"Genre: 0; NomRequete: ; Duree: 1500 ms",
        u"Genre: 0; NomRequete: ; Duree: 1500 ms" + Erreur + u"Erreur deserialisation Xml Erreur xml;\r\n\r\n"}},
      {u"<R><Saisie", false, u"leve: Erreur deserialisation Xml Erreur xml", {}},
  };
  for (const Cas& C : Table) {
    FJournal.FLignes.clear();
    TDictionnaireFlux Vide;
    EXPECT_EQ(Appeler(C.Texte, C.AvecFlux ? &Vide : nullptr), C.Reponse) << StringVersUtf8(C.Texte);
    if (!C.Lignes.empty()) { EXPECT_EQ(FJournal.FLignes, C.Lignes) << StringVersUtf8(C.Texte); }
  }
  // Only the first two rows, without G and with G='x', get as far as this handler; the rows
  // journaled as kind 0 but refused must not add a call.
  EXPECT_EQ(Zero->FAppels.size(), 2u);
  // Kind 1: no timing line, the error line with the first part of it.
  FJournal.FLignes.clear();
  Appeler(Requete(u"<Saisie G='1'/>"));
  ASSERT_EQ(FJournal.FLignes.size(), 1u);
  EXPECT_TRUE(FJournal.FLignes[0].starts_with(u"Genre: 1; NomRequete: R;" + Erreur)) << StringVersUtf8(FJournal.FLignes[0]);
}

TEST_F(ServiceBrennix, TransactionEtResultats) {
  TSaisieEssai* Notes = Saisie(HttpSaisieClientLeger_Notes);
  TDictionnaireFlux Flux;
  Flux.AjouterFlux(u"a", std::make_unique<TFluxSerialisable>());
  // This size is what the timing line reports as "Taille: 42".
  Flux.GetFlux(u"a")->SetSize(42);
  // Fin is how the handler ends after renaming the pupil, Nom is the pupil's name once the call is
  // over, and Lignes is the number of journal lines.
  struct Cas {
    std::function<void()> Fin;
    const char16_t* Reponse;
    const char16_t* Nom;
    size_t Lignes;
  };
  // Cancellation and plain error come back as results although the rename is undone; a critical
  // error and a foreign exception leave the call as exceptions. Only the critical error adds a
  // second journal line to the timing line.
  const Cas Table[] = {
      // Returned normally: the change is kept, the result is the handler's.
      {[] {}, u"nil", u"Changé", 1},
      {[] { Construire<TAnnulationSaisieHttp>(String(u"non"))->Lever(); }, u"resultat: ResultatSaisieHttp [Annulation] non",
       u"Jean", 1},
      {[] { Construire<TErreurSaisieHttp>(String(u"refus"))->Lever(); }, u"resultat: ResultatSaisieHttp [Erreur] refus",
       u"Jean", 1},
      {[] { Construire<TErreurCritiqueSaisieHttp>(String(u"grave"))->Lever(); },
       u"leve: ResultatSaisieHttp [Erreur Critique] grave", u"Jean", 2},
      {[] { throw EReadError(u"disque"); }, u"autre: disque", u"Jean", 1},
  };
  for (const Cas& C : Table) {
    FJournal.FLignes.clear();
    // Captures the row by reference. That holds because the action is replaced on every pass, and
    // once more after the loop before the handler is called again.
    Notes->FAction = [&](const TypeParametresHttpSaisie& P, TRef<IResultat>& R) {
      RenommerJean(P, R);
      C.Fin();
    };
    EXPECT_EQ(Appeler(Requete(u"<Saisie G='2'/>"), &Flux), C.Reponse);
    EXPECT_EQ(NomEleve(FJean), C.Nom) << StringVersUtf8(C.Reponse);
    EXPECT_EQ(FJournal.FLignes.size(), C.Lignes) << StringVersUtf8(C.Reponse);
    if (!FJournal.FLignes.empty()) { EXPECT_TRUE(FJournal.FLignes[0].starts_with(u"Genre: 2; NomRequete: R; Taille: 42; Duree: ")); }
    // Only the row that returns normally keeps the rename. Without putting the name back, the
    // following rows would find "Changé" even after a correct rollback.
    if (NomEleve(FJean) != u"Jean") {
      TypeEleve E = Eleves().Lire(FJean);
      E.Nom = u"Jean";
      Eleves().Modifier(FJean, E);
    }
  }
  // The handler's result is the call's.
  Notes->FAction = [](const TypeParametresHttpSaisie&, TRef<IResultat>& R) {
    // A success is handed back through the reference parameter, not raised, and must reach the
    // caller unchanged.
    R = TRef<IResultat>(Construire<TSuccesSaisieHttp>(String(u"ok")));
  };
  EXPECT_EQ(Appeler(Requete(u"<Saisie G='2'/>")), u"resultat: ResultatSaisieHttp [Succes] ok");
}

TEST_F(ServiceBrennix, LigneDErreurMasquee) {
  // The handler has to fail critically, because that is the outcome that copies the request into
  // the journal.
  Saisie(HttpSaisieClientLeger_MotDePasse)->FAction = [](const TypeParametresHttpSaisie&, TRef<IResultat>&) {
    Construire<TErreurCritiqueSaisieHttp>(String(u"refus"))->Lever();
  };
  Appeler(u"<R><Saisie G='10'/><Espace G='1'/><_Signature_><Utilisateur N='700' L='Martin'/></_Signature_>"
          u"<MotDePasse T='3'>secret</MotDePasse><Dossier E='2' P='x'><![CDATA[asthme]]><!--note--></Dossier></R>");
  ASSERT_EQ(FJournal.FLignes.size(), 2u);
  const String& L = FJournal.FLignes[1];
  EXPECT_EQ(L.find(u"secret"), String::npos);
  EXPECT_EQ(L.find(u"asthme"), String::npos);
  EXPECT_EQ(L.find(u"Martin"), String::npos) << StringVersUtf8(L);
  // The values of G, N and E stay readable; those of T, L and P, the texts, the CDATA section and
  // the comment become ***. The CDATA section is written back as plain text, and element names are
  // kept.
  EXPECT_NE(L.find(u"<R><Saisie G=\"10\"/><Espace G=\"1\"/><_Signature_><Utilisateur N=\"700\" L=\"***\"/></_Signature_>"
                   u"<MotDePasse T=\"***\">***</MotDePasse><Dossier E=\"2\" P=\"***\">***<!--***--></Dossier></R>"),
            String::npos)
      << StringVersUtf8(L);
}

// The journal's copy keeps no value of a namespace declaration nor of a prefixed attribute.
TEST(MasquageSaisieHttp, EspacesDeNomsEtAttributsPrefixes) {
  const String Masquee = MasquerRequeteSaisieHttp(
      u"<R xmlns='urn:defaut-secret' xmlns:p='urn:p-secret'><Saisie G='10'/>"
      u"<p:Dossier p:P='attribut-secret' N='700' p:N='3'><p:M xmlns:q='urn:q-secret'>texte</p:M></p:Dossier></R>");
  for (const char16_t* Secret : {u"defaut-secret", u"p-secret", u"q-secret", u"attribut-secret", u"texte"})
    EXPECT_EQ(Masquee.find(Secret), String::npos) << StringVersUtf8(Masquee);
  // N='700' and p:N='3' keep their values here, whereas p:P and the three namespace declarations
  // are masked. Prefixes and element names remain, so the shape of the request can still be read.
  EXPECT_EQ(Masquee, u"<R xmlns=\"***\" xmlns:p=\"***\"><Saisie G=\"10\"/>"
                     u"<p:Dossier p:P=\"***\" N=\"700\" p:N=\"3\"><p:M xmlns:q=\"***\">***</p:M></p:Dossier></R>");
}

// The checks of the base class, one row per request.
TEST_F(ServiceBrennix, EspaceSignatureUtilisateurMembre) {
  // A supervisor of ident 800.
  TypeMaitreDeStage Superviseur{};
  Superviseur.Ident = 800;
  // No internship is created for this supervisor, and the row in space 4 depends on that.
  FBase->Table<TXiMaitreDeStage>()->CreerArticleSansControle(Superviseur);
  // Every kind used in the table below must be registered here, because the loop uses the handler
  // it fetches without testing it.
  for (auto G : {HttpSaisieClientLeger_Identification, HttpSaisieClientLeger_Navigation, HttpSaisieClientLeger_Notes,
                 HttpSaisieClientLeger_Deconnexion})
    Saisie(G);
  // Rows with a Refus leave the later fields at their defaults, since these are compared only for
  // accepted requests.
  struct Cas {
    const char16_t* Genre;
    const char16_t* Espace;
    const char16_t* Signature;
    const char16_t* Refus;  // nullptr: accepted
    TypeGenreEspace EspaceLu = Espace_Commun;
    Cardinal Utilisateur = 0;
    TypeHttpRessource GenreUtilisateur = HttpRessource_Aucune;
    Cardinal Membre = 0;
    TypeHttpRessource GenreMembre = HttpRessource_Aucune;
    TypeGenreOngletInternet Onglet = Onglet_General_Racine;
  };
  const auto A = HttpRessource_Aucune;
  // In the parents' space kind 2 requires a member, while kinds 0, 1 and 19 do not: the kind 19
  // row even sends one and still expects 0. A member with N='0' and G='4' is accepted as a pupil
  // with number 0. Tab 75 is read as it stands, and 76 falls back to Onglet_General_Racine.
  const Cas Table[] = {
      {u"2", u"<Espace/>", u"", nullptr, Espace_Commun, 0, A, 0, A, Onglet_General_Racine},
      {u"2", u"", u"", u"Genre Espace de saisie non renseigné !"},
      {u"2", u"<Espace G='14'/>", u"", u"Genre Espace de saisie non renseigné !"},
      {u"2", u"<Espace G='2'/>", u"<Utilisateur N='600'/>", u"Membre non renseigné !"},
      {u"0", u"<Espace G='2'/>", u"<Utilisateur N='600'/>", nullptr, Espace_Parent, FMarin, HttpRessource_Responsable, 0, A},
      {u"1", u"<Espace G='7'/>", u"<Utilisateur N='600'/>", nullptr, Mobile_Parent, FMarin, HttpRessource_Responsable, 0, A},
      {u"19", u"<Espace G='2'/>", u"<Utilisateur N='600'/><Membre G='6' N='500'/>", nullptr, Espace_Parent, FMarin,
       HttpRessource_Responsable, 0, A},
      {u"2", u"<Espace G='2'/>", u"<Utilisateur N='600'/><Membre G='4' N='500'/><Onglet G='76'/>", nullptr, Espace_Parent,
       FMarin, HttpRessource_Responsable, FJean, HttpRessource_Eleve, Onglet_General_Racine},
      {u"2", u"<Espace G='2'/>", u"<Utilisateur N='600'/><Membre G='4' N='0'/><Onglet G='75'/>", nullptr, Espace_Parent,
       FMarin, HttpRessource_Responsable, 0, HttpRessource_Eleve, Onglet_Affectation_Progression},
      // The pupil must be the guardian's, and a pupil.
      {u"2", u"<Espace G='2'/>", u"<Utilisateur N='600'/><Membre G='4' N='501'/>", u"Membre non autorisé !"},
      {u"2", u"<Espace G='2'/>", u"<Utilisateur N='600'/><Membre G='3' N='700'/>", u"Membre non autorisé !"},
      {u"2", u"<Espace G='2'/>", u"<Utilisateur N='600'/><Membre G='4' N='999'/>", u"Membre non renseigné !"},
      // A supervisor who follows no internship of that pupil.
      {u"2", u"<Espace G='4'/>", u"<Utilisateur N='800'/><Membre G='4' N='500'/>", u"Membre non autorisé !"},
      // In the teachers' space a member is ignored: the member is the teacher.
      {u"2", u"<Espace G='1'/>", u"<Utilisateur N='700'/><Membre G='4' N='500'/><Onglet G='3'/>", nullptr,
       Espace_Professeur, FMartin, HttpRessource_Enseignant, FMartin, HttpRessource_Enseignant, Onglet_General_Notes},
      // A user that names no article in the space's table.
      {u"2", u"<Espace G='1'/>", u"<Utilisateur N='600'/>", u"Utilisateur non renseigné !"},
      {u"0", u"<Espace G='2'/>", u"<Utilisateur N='999'/>", u"Utilisateur non renseigné !"},
      {u"2", u"<Espace G='3'/>", u"", u"Utilisateur non renseigné !"},
  };
  for (const Cas& C : Table) {
    const String Texte = String(u"<R><Saisie G='") + C.Genre + u"'/>" + C.Espace + u"<_Signature_>" + C.Signature +
                         u"</_Signature_></R>";
    // The same digits go into the request and select the handler to inspect, so the calls are read
    // from the one the service dispatches to.
    const TypeHttpSaisieClientLeger Genre = static_cast<TypeHttpSaisieClientLeger>(std::stoi(StringVersUtf8(C.Genre)));
    auto* S = static_cast<TSaisieEssai*>(FService->GetSaisie(Genre));
    // Rows of the same kind share one handler; without clearing, calls from earlier rows would be
    // counted.
    S->FAppels.clear();
    const String Reponse = Appeler(Texte);
    if (C.Refus) {
      EXPECT_EQ(Reponse, u"leve: ResultatSaisieHttp [Erreur Critique] " + String(C.Refus)) << StringVersUtf8(Texte);
      // A refusal has to come before the handler runs, not merely replace its result.
      EXPECT_TRUE(S->FAppels.empty());
      continue;
    }
    // Stops the test here if the count is wrong, since the next line reads the first call.
    ASSERT_EQ(S->FAppels.size(), 1u) << StringVersUtf8(Texte) << " " << StringVersUtf8(Reponse);
    const TypeParametresHttpSaisie& P = S->FAppels[0];
    EXPECT_EQ(P.GenreEspace, C.EspaceLu) << StringVersUtf8(Texte);
    EXPECT_EQ(P.NumeroUtilisateur, C.Utilisateur) << StringVersUtf8(Texte);
    EXPECT_EQ(P.GenreUtilisateur, C.GenreUtilisateur) << StringVersUtf8(Texte);
    EXPECT_EQ(P.NumeroMembre, C.Membre) << StringVersUtf8(Texte);
    EXPECT_EQ(P.GenreMembre, C.GenreMembre) << StringVersUtf8(Texte);
    EXPECT_EQ(P.Onglet, C.Onglet) << StringVersUtf8(Texte);
  }
  // A signature deeper than the root's children is none.
  EXPECT_EQ(Appeler(u"<R><Saisie G='2'/><Espace G='1'/><X><_Signature_/></X></R>"),
            u"leve: Erreur deserialisation Xml Noeud signature de saisie inexistant");
  // Kinds 1, 18 and 19 would each have their own object: the table is by kind.
  EXPECT_NE(FService->GetSaisie(HttpSaisieClientLeger_Navigation), FService->GetSaisie(HttpSaisieClientLeger_Deconnexion));
}

}  // namespace
}  // namespace qv
