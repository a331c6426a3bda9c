// The guardians' service over the real tables: creations with their duplicate rule and default
// login records, the address set field by field, the login records (the refusals that leave the
// guardian as he was), the SMS recipients, the delegate status, the national identifier
// (TRequetesSconet) and the deletions.
#include "tests/support/school/services/people/AideJournalPersonnes.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

#include "core/base/DateHeure.h"

#include "core/systeme/Type_LoginCrypte.h"
#include "core/systeme/Type_MotDePasseCrypte.h"
#include "school/services/people/ServiceAuthentifiant.interface.h"
#include "school/services/people/I_ServiceRelationEleveResponsable.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.h"
#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.h"
#include "school/tables/communication/Requetes_Sconet.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"

namespace qv {
namespace test {
namespace {

class ServiceResponsable : public ServicesEleves {
 protected:
  TXiResponsable& Responsables() { return *FBase->Table<TXiResponsable>(); }
  TRef<IServiceResponsable> Service() { return GetServiceResponsable(Liste()); }
  Cardinal Responsable(const String& ANom, const String& AAdresse1 = u"", const String& APrenoms = u"Jean") {
    Cardinal N = 0;
    Service()->Creer(ANom, APrenoms, AAdresse1, 0, N);
    return N;
  }
  TypeResponsable Lire(Cardinal N) { return Responsables().Lire(N); }
  TypeCoordonnees AdresseDe(Cardinal N) { return Adresses().Lire(Lire(N).NumeroCoordonnees); }
  // The guardian as loaded from an older base could be: one field cleared without the checks.
  template <class F>
  void Forcer(Cardinal N, F&& AChanger) {
    TypeResponsable R = Lire(N);
    AChanger(R);
    ASSERT_TRUE(Responsables().ModifierArticleSansControle(N, R));
  }
  static String Hexa(const String& ALogin) {
    TypeLoginCrypte L;
    L.SetValeur(ALogin);
    return L.EnHexa();
  }
  static String HexaMdp(const String& AMotDePasse) {
    TypeMotDePasseCrypte M;
    M.SetValeur(AMotDePasse);
    return M.EnHexa();
  }
  Cardinal Lien(Cardinal AEleve, Cardinal AResponsable, Cardinal ARang) {
    Cardinal L = 0;
    GetServiceRelationEleveResponsable(Liste())->Creer(AEleve, AResponsable, ARang, L);
    return L;
  }
};

TEST_F(ServiceResponsable, CreerDonneLesDefautsEtDeuxLoginsAvecMotDePasse) {
  const Cardinal R = Responsable(u"Durand", u"3 rue Neuve");
  const TypeResponsable L = Lire(R);
  EXPECT_TRUE(L.EstExtrait);
  EXPECT_TRUE(L.DestinataireInfosGenerales);
  EXPECT_EQ(L.IdPrv, 0xFFFFFFFFu);
  EXPECT_EQ(L.NumeroAuthentifiantCAS, 0u);
  TypeCoordonnees Vide;
  Adresses().InitialiserContenu(Vide);
  TypeCoordonnees C = Adresses().Lire(L.NumeroCoordonnees);
  EXPECT_EQ(C.Adresse1, u"3 rue Neuve");
  C.Adresse1.clear();
  C.Ident = Vide.Ident;
  EXPECT_TRUE(C == Vide);  // nothing else set
  for (const auto& [Numero, Genre] : {std::pair{L.NumeroAuthentifiant, GAut_Dorvan}, std::pair{L.NumeroAuthentifiantENT, GAut_ENT}}) {
    const TypeAuthentifiant A = Logins().Lire(Numero);
    EXPECT_EQ(A.GenreAuthentifiant, Genre);
    EXPECT_EQ(A.GenreConnexion, GConnex_Resp);
    // Both passwords drawn, the workspace one too (never empty).
    EXPECT_EQ(A.MotDePasse.GetValeur().size(), 12u) << Genre;
  }
  EXPECT_FALSE(Logins().Lire(L.NumeroAuthentifiant).Login.GetValeur().empty());
}

// The duplicate rule: surname, first names, civility and first address line, compared exactly.
TEST_F(ServiceResponsable, RegleDesDoublons) {
  const Cardinal A = Responsable(u"Petit", u"1 rue A");
  const Cardinal B = Responsable(u"Petit", u"2 rue B");
  const Cardinal NbAdresses = Adresses().NombreArticles(), NbLogins = Logins().NombreArticles();
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
    bool Refuse;
  } Cas[] = {
      {"même identité", [&] { Responsable(u"Petit", u"1 rue A"); }, true},
      {"adresse d'un autre", [&] { Service()->ModifierAdresse1(A, u"2 rue B"); }, true},
      {"sa propre adresse", [&] { Service()->ModifierAdresse1(A, u"1 rue A"); }, false},
      {"casse différente", [&] { Responsable(u"Petit", u"1 RUE A"); }, false},
  };
  for (const TCas& C : Cas) {
    const Cardinal Avant = Responsables().NombreArticles();
    if (C.Refuse) {
      EXPECT_EQ(Message(C.Appel), u"Modification impossible") << C.Nom;
      EXPECT_EQ(Responsables().NombreArticles(), Avant) << C.Nom;
    } else {
      EXPECT_NO_THROW(C.Appel()) << C.Nom;
    }
  }
  EXPECT_EQ(AdresseDe(A).Adresse1, u"1 rue A");
  EXPECT_EQ(AdresseDe(B).Adresse1, u"2 rue B");
  // The refused creation left neither its address nor its login records.
  EXPECT_EQ(Adresses().NombreArticles(), NbAdresses + 1);
  EXPECT_EQ(Logins().NombreArticles(), NbLogins + 2);
}

TEST_F(ServiceResponsable, AdresseChampParChamp) {
  const Cardinal R = Responsable(u"Roux", u"1 rue");
  const Cardinal Ancienne = Lire(R).NumeroCoordonnees;
  Service()->ModifierCoordonnees(R, 0, true);
  ASSERT_EQ(Lire(R).NumeroCoordonnees, 0u);
  EXPECT_FALSE(Adresses().ArticleExiste(Ancienne));
  // Without address: one made holding the mobile number only, then changed in place.
  Service()->ModifierTelephonePortable(R, u"0601020304");
  const Cardinal Nouvelle = Lire(R).NumeroCoordonnees;
  ASSERT_NE(Nouvelle, 0u);
  EXPECT_EQ(AdresseDe(R).TelephonePortable.Numero, u"0601020304");
  EXPECT_TRUE(AdresseDe(R).Adresse1.empty());
  Service()->ModifierIndicatif(R, u"+33");
  Service()->ModifierCodePostal(R, u"75001");
  EXPECT_EQ(Lire(R).NumeroCoordonnees, Nouvelle);
  EXPECT_EQ(AdresseDe(R).TelephonePortable.Indicatif, u"+33");
  EXPECT_EQ(AdresseDe(R).TelephonePortable.Numero, u"0601020304");
  EXPECT_EQ(AdresseDe(R).CodePostal, u"75001");
  Service()->ModifierAutorisationSMSTableau({R}, true, OOT_AnnulerSiErreur);
  EXPECT_TRUE(AdresseDe(R).SMSAutorise);
}

// The login records: what is refused leaves the guardian and the login records as they were.
TEST_F(ServiceResponsable, LoginsEtMotsDePasse) {
  const Cardinal R = Responsable(u"Blanc");
  const TypeResponsable Avant = Lire(R);
  const TypeAuthentifiant Propre = Logins().Lire(Avant.NumeroAuthentifiant);

  // A password without an own record is refused, as a login is.
  const Cardinal SansPropre = Responsable(u"Noir");
  Forcer(SansPropre, [](TypeResponsable& X) { X.NumeroAuthentifiant = 0; });
  const Cardinal NbLogins = Logins().NombreArticles();
  EXPECT_EQ(Message([&] { Service()->ModifierMotDePasse(SansPropre, HexaMdp(u"SECRET"), false); }), u"Modification impossible");
  EXPECT_EQ(Message([&] { Service()->ModifierLogin(SansPropre, Hexa(u"NOIR")); }), u"Modification impossible");
  EXPECT_EQ(Logins().NombreArticles(), NbLogins);
  // Text that is no hexadecimal: refused before anything.
  EXPECT_NE(Message([&] { Service()->ModifierLogin(R, u"zz"); }), u"(rien)");
  EXPECT_TRUE(Logins().Lire(Avant.NumeroAuthentifiant) == Propre);

  Service()->ModifierMotDePasse(R, HexaMdp(u"NOUVEAU1"), true);
  EXPECT_EQ(Logins().Lire(Avant.NumeroAuthentifiant).MotDePasse.GetValeur(), u"NOUVEAU1");
  EXPECT_TRUE(Logins().Lire(Avant.NumeroAuthentifiant).MasquerMDP);

  // A workspace login deletes the CAS record.
  Service()->ModifierLoginCAS(R, Hexa(u"cas.blanc"));
  const Cardinal Cas = Lire(R).NumeroAuthentifiantCAS;
  ASSERT_NE(Cas, 0u);
  Service()->ModifierLoginENT(R, Hexa(u"ent.blanc"));
  EXPECT_EQ(Lire(R).NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(Logins().ArticleExiste(Cas));
  EXPECT_EQ(Logins().Lire(Avant.NumeroAuthentifiantENT).Login.GetValeur(), u"ENT.BLANC");

  // The default own record: the same number, a new login and password, a new date.
  Service()->AffecterAuthentifiantParDefaut(R);
  const TypeAuthentifiant Defaut = Logins().Lire(Lire(R).NumeroAuthentifiant);
  EXPECT_EQ(Lire(R).NumeroAuthentifiant, Avant.NumeroAuthentifiant);
  EXPECT_NE(Defaut.MotDePasse.GetValeur(), u"NOUVEAU1");
  EXPECT_EQ(Defaut.MotDePasse.GetValeur().size(), 12u);

  // The teacher edition's kind changes nothing; an initial own record has 6 characters.
  const Cardinal Nb = Logins().NombreArticles();
  Service()->AffecterAuthentifiantInitialDeGenre(R, GAut_Dastrel);
  EXPECT_EQ(Logins().NombreArticles(), Nb);
  EXPECT_EQ(Lire(R).NumeroAuthentifiant, Avant.NumeroAuthentifiant);
  Service()->AffecterAuthentifiantInitialDeGenre(R, GAut_Dorvan);
  EXPECT_NE(Lire(R).NumeroAuthentifiant, Avant.NumeroAuthentifiant);
  EXPECT_EQ(Logins().Lire(Lire(R).NumeroAuthentifiant).MotDePasse.GetValeur().size(), 6u);
}

TEST_F(ServiceResponsable, LoginsEntiersDonnes) {
  const auto Login = [&](TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion, const String& ATexte) {
    TypeAuthentifiant A;
    Logins().InitialiserAuthentifiant(AGenre, AConnexion, A);
    A.Login.SetValeur(ATexte);
    A.MotDePasse.SetValeur(u"PASSE");
    return A;
  };
  TypeCoordonnees C;
  Adresses().InitialiserContenu(C);
  C.Adresse1 = u"5 place";
  const Cardinal NbLogins = Logins().NombreArticles(), NbAdresses = Adresses().NombreArticles();
  Cardinal R = 0;
  // A record of another kind or connection kind than its field's is refused, nothing made.
  for (const auto& Paire : {std::pair{Login(GAut_ENT, GConnex_Resp, u"a"), Login(GAut_ENT, GConnex_Resp, u"b")},
                            std::pair{Login(GAut_Dorvan, GConnex_Eleves, u"a"), Login(GAut_ENT, GConnex_Resp, u"b")}}) {
    EXPECT_EQ(Message([&] {
                Service()->CreerAvecInfosComplet(u"Gris", u"Luc", 0, 0, 0, 77, true, false, 1, 2, 3, C, Paire.first,
                                                 Paire.second, R);
              }),
              u"Modification impossible");
  }
  EXPECT_EQ(Logins().NombreArticles(), NbLogins);
  EXPECT_EQ(Adresses().NombreArticles(), NbAdresses);
  // Stored as given, no default record made, no CAS record.
  Service()->CreerAvecInfosComplet(u"Gris", u"Luc", 0, 0, 0, 77, true, false, 1, 2, 3, C,
                                   Login(GAut_Dorvan, GConnex_Resp, u"gris"), Login(GAut_ENT, GConnex_Resp, u"ent.gris"), R);
  EXPECT_EQ(Logins().NombreArticles(), NbLogins + 2);
  const TypeResponsable L = Lire(R);
  EXPECT_EQ(Logins().Lire(L.NumeroAuthentifiant).Login.GetValeur(), u"GRIS");
  EXPECT_EQ(Logins().Lire(L.NumeroAuthentifiantENT).MotDePasse.GetValeur(), u"PASSE");
  EXPECT_EQ(L.NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(L.IdPrv, 77u);
  EXPECT_TRUE(L.EstDelegue);
  EXPECT_EQ(AdresseDe(R).Adresse1, u"5 place");

  // A whole record of the wrong kind is refused; a CAS record keeps no password.
  EXPECT_EQ(Message([&] { Service()->ModifierAuthentifiant(R, Login(GAut_CAS, GConnex_Resp, u"x"), true); }),
            u"Modification impossible");
  Service()->ModifierAuthentifiantCAS(R, Login(GAut_CAS, GConnex_Resp, u"cas.gris"), false);
  EXPECT_TRUE(Logins().Lire(Lire(R).NumeroAuthentifiantCAS).MotDePasse.GetValeur().empty());

  // A model whose login numbers are 0 keeps the stored records.
  TypeResponsable M = Lire(R);
  M.NumeroAuthentifiant = M.NumeroAuthentifiantENT = M.NumeroAuthentifiantCAS = 0;
  M.Nom = u"Gris-Martin";
  Service()->ModifierSurModele(R, M);
  EXPECT_EQ(Lire(R).Nom, u"Gris-Martin");
  EXPECT_EQ(Lire(R).NumeroAuthentifiant, L.NumeroAuthentifiant);
  EXPECT_EQ(Lire(R).NumeroAuthentifiantENT, L.NumeroAuthentifiantENT);
  EXPECT_NE(Lire(R).NumeroAuthentifiantCAS, 0u);
}

// The SMS recipients, as a table of the second legal guardian's address.
TEST_F(ServiceResponsable, DestinatairesSMS) {
  struct TCas {
    const char* Nom;
    String Adresse1B, CodePostalB;
    bool AvecPremier, SMSA, SMSB;
  } Cas[] = {
      {"même adresse, autre casse et blancs", u"1 RUE HAUTE  ", u"", true, true, false},
      {"code postal différent", u"1 rue Haute", u"75002", true, true, true},
      {"sans premier responsable", u"1 rue Haute", u"", false, false, true},
  };
  int I = 0;
  for (const TCas& C : Cas) {
    const String Suffixe = IntToStr(++I);
    const Cardinal E = Eleve(u"Enfant" + Suffixe);
    const Cardinal A = Responsable(u"A" + Suffixe, u"1 rue Haute"), B = Responsable(u"B" + Suffixe, C.Adresse1B);
    for (const Cardinal G : {A, B}) Service()->ModifierTelephonePortable(G, u"0600000000");
    if (!C.CodePostalB.empty()) Service()->ModifierCodePostal(B, C.CodePostalB);
    if (C.AvecPremier) Lien(E, A, 1);
    Lien(E, B, 2);
    Service()->ReinitialiserDestinatairesSMS();
    EXPECT_EQ(AdresseDe(A).SMSAutorise, C.SMSA) << C.Nom;
    EXPECT_EQ(AdresseDe(B).SMSAutorise, C.SMSB) << C.Nom;
  }
  // A guardian without address is none, through a new address; an array of one changes only him.
  const Cardinal Seul = Responsable(u"Seul");
  Service()->ModifierCoordonnees(Seul, 0, true);
  const Cardinal Autre = Responsable(u"Autre");
  Service()->ModifierAutorisationSMS(Autre, true);
  Service()->ReinitialiserDestinatairesSMSPourResponsables({Seul});
  ASSERT_NE(Lire(Seul).NumeroCoordonnees, 0u);
  EXPECT_FALSE(AdresseDe(Seul).SMSAutorise);
  EXPECT_TRUE(AdresseDe(Autre).SMSAutorise);
  Service()->ReinitialiserDestinatairesSMSPourResponsables({});
  EXPECT_FALSE(AdresseDe(Autre).SMSAutorise);
}

TEST_F(ServiceResponsable, StatutDelegueSansSuppression) {
  const Cardinal A = Responsable(u"Delegue1"), B = Responsable(u"Delegue2");
  for (const Cardinal G : {A, B}) Service()->ModifierEstDelegue(G, true);
  // Every guardian is a delegate: refused, nothing changed (he is never deleted for it).
  EXPECT_NE(Message([&] { Service()->ChangerStatutDelegue(A, false, false, false); }), u"(rien)");
  EXPECT_TRUE(Responsables().ArticleExiste(A));
  EXPECT_TRUE(Lire(A).EstDelegue);
  // Managed one by one, or with a guardian who is none, the status goes.
  Service()->ChangerStatutDelegue(A, false, true, false);
  EXPECT_FALSE(Lire(A).EstDelegue);
  Service()->ChangerStatutDelegue(B, false, false, false);
  EXPECT_FALSE(Lire(B).EstDelegue);
  EXPECT_EQ(Responsables().NombreArticles(), 2u);
}

// The national identifier: TRequetesSconet's choice, and what the reservation stores.
TEST_F(ServiceResponsable, IdentifiantNational) {
  TRequetesSconet& Sconet = RequetesSconet(FBase.get());
  const Cardinal National = Responsable(u"National");
  Service()->ModifierIdPrv(National, 1234);
  bool Propre = false;
  EXPECT_EQ(Sconet.GetIdPrvExportResponsable(National, Propre), 1234u);
  EXPECT_TRUE(Propre);
  Cardinal Trouve = 0;
  Service()->ReserverIdPrvSiNonAttribue(National, Trouve);
  EXPECT_EQ(Trouve, 1234u);
  EXPECT_EQ(Lire(National).IdPrv, 1234u);

  const Cardinal G = Responsable(u"Genere");
  const Cardinal Ident = Lire(G).Ident;
  ASSERT_LT(Ident, 100000u);
  EXPECT_EQ(Sconet.GetIdPrvExportResponsable(G, Propre), Ident);
  EXPECT_FALSE(Propre);
  for (int Fois = 0; Fois < 2; ++Fois) {
    Service()->ReserverIdPrvSiNonAttribue(G, Trouve);
    EXPECT_EQ(Trouve, Ident);
    EXPECT_EQ(Lire(G).IdPrv, Ident + 100000);
  }
  // Another guardian's generated form makes the value taken.
  const Cardinal H = Responsable(u"Autre");
  EXPECT_FALSE(Sconet.IdPrvLibrePourResponsable(Ident, H, true));
  EXPECT_TRUE(Sconet.IdPrvLibrePourResponsable(Ident, G, true));
  EXPECT_FALSE(Sconet.IdPrvLibrePourResponsable(0xFFFFFFFFu, H, false));
  EXPECT_FALSE(Sconet.IdPrvLibrePourResponsable(100000 + Lire(H).Ident, H, true));

  // An Ident at or past 100000: a value drawn, the first free one.
  TypeResponsable Grand = Lire(H);
  Grand.Ident = 250000;
  Grand.Nom = u"Grand";
  Grand.NumeroCoordonnees = 0;
  Grand.NumeroAuthentifiant = Lire(National).NumeroAuthentifiant;
  const Cardinal NGrand = Responsables().CreerArticleSansControle(Grand);
  std::vector<Cardinal> Tirages{Ident, 1234, 42};
  Sconet.FTirage = [&] {
    const Cardinal V = Tirages.front();
    Tirages.erase(Tirages.begin());
    return V;
  };
  EXPECT_EQ(Sconet.GetIdPrvExportResponsable(NGrand, Propre), 42u);
  EXPECT_EQ(TRequetesSconet::FormeGeneree(57), 100057u);
  EXPECT_EQ(TRequetesSconet::FormeAlternee(100057), 57u);
  EXPECT_EQ(TRequetesSconet::FormeAlternee(0xFFFFFFFFu), 0xFFFFFFFFu);
}

TEST_F(ServiceResponsable, PurgeDesNonDeleguesSansEleve) {
  const Cardinal Isole = Responsable(u"Isole"), Delegue = Responsable(u"Delegue"), Parent = Responsable(u"Parent");
  Service()->ModifierEstDelegue(Delegue, true);
  const Cardinal E = Eleve(u"Fils");
  const Cardinal L = Lien(E, Parent, 1);
  Service()->SupprimerNonDeleguesSansEleve(OOT_AnnulerSiErreur);
  EXPECT_FALSE(Responsables().ArticleExiste(Isole));
  EXPECT_TRUE(Responsables().ArticleExiste(Delegue));
  EXPECT_TRUE(Responsables().ArticleExiste(Parent));
  // His deletion takes his links with him.
  Service()->Supprimer(Parent);
  EXPECT_FALSE(Table<TXiRelationEleveResponsable>().ArticleExiste(L));
  EXPECT_EQ(Message([&] { Service()->Supprimer(Parent); }), u"Article inexistant");
}


// The cascades, with the services they call journalled.
class ServiceResponsableJournal : public ServiceResponsable {
 protected:
  ServiceResponsableJournal() { CreerServicesJournalisesPersonnes(Liste(), FBase.get(), &FJournal); }
  TJournalEssai FJournal;
};

// A delegate's status lost keeping him in past councils: the summons to a council whose marks
// closed yesterday stays, tomorrow's goes with his unavailabilities; without keeping, both go.
TEST_F(ServiceResponsableJournal, StatutDelegueEtConvocations) {
  const Cardinal G = Responsable(u"Delegue");
  Service()->ModifierEstDelegue(G, true);
  Responsable(u"Autre");
  const auto Convoque = [&](Cardinal AIdent, TDateTime AClotureNotes) {
    TypeConseilDeClasse K{};
    K.Ident = AIdent;
    K.ClotureNotes = AClotureNotes;
    K.NumeroCours = AIdent;  // one course per council (not read here)
    TypeConvocationConseil V{};
    V.NumeroConseil = FBase->Table<TXiConseilDeClasse>()->CreerArticleSansControle(K);
    V.GenreConvoque = GCC_Responsable, V.NumeroConvoque = G;
    return FBase->Table<TXiConvocationConseil>()->Creer(V);
  };
  const Cardinal Hier = Convoque(1, Now() - 1), Demain = Convoque(2, Now() + 1);
  TypeIndisponibiliteParticipantConseil I{};
  I.GenreParticipant = PC_Responsable, I.NumeroParticipant = G;
  const Cardinal U = FBase->Table<TXiIndisponibiliteParticipantConseil>()->CreerArticleSansControle(I);
  FJournal.Appels.clear();
  Service()->ChangerStatutDelegue(G, false, false, true);
  EXPECT_FALSE(Lire(G).EstDelegue);
  EXPECT_EQ(FJournal.Lignes(), (std::vector<String>{u"IServiceConvocationConseil.SupprimerTableau " + IntToStr(Integer(Demain)) + u",0",
                                                    u"IServiceIndisponibiliteParticipantConseil.SupprimerTableau " +
                                                        IntToStr(Integer(U)) + u",0"}));
  FJournal.Appels.clear();
  Service()->EnleverContraintesDelegue(G, false);
  EXPECT_EQ(FJournal.Lignes().front(), u"IServiceConvocationConseil.SupprimerTableau " + IntToStr(Integer(Hier)) + u"," +
                                           IntToStr(Integer(Demain)) + u",0");
}


// The deletion detaches the letters and text messages that name the guardian; a cascade that
// fails keeps him with his links, address and login records.
TEST_F(ServiceResponsableJournal, SuppressionDetacheLesMessagesOuGardeTout) {
  const Cardinal G = Responsable(u"Parent", u"1 rue");
  const Cardinal L = Lien(Eleve(u"Enfant"), G, 1);
  const TypeResponsable Avant = Lire(G);
  FJournal.Echec = u"IServiceSMSEnvoye";
  EXPECT_THROW(Service()->Supprimer(G), Exception);
  EXPECT_TRUE(Responsables().ArticleExiste(G));
  EXPECT_TRUE(Table<TXiRelationEleveResponsable>().ArticleExiste(L));
  EXPECT_TRUE(Adresses().ArticleExiste(Avant.NumeroCoordonnees));
  EXPECT_TRUE(Logins().ArticleExiste(Avant.NumeroAuthentifiant));
  FJournal.Echec = u"aucune";
  FJournal.Appels.clear();
  Service()->Supprimer(G);
  EXPECT_FALSE(Responsables().ArticleExiste(G));
  const String Cible = IntToStr(Integer(GIM_Responsable)) + u"," + IntToStr(Integer(G));
  const std::vector<String> Lignes = FJournal.Lignes();
  EXPECT_NE(std::find(Lignes.begin(), Lignes.end(), u"IServiceLettreEnvoyee.GererSuppressionCibleOuDestinataire " + Cible),
            Lignes.end());
  EXPECT_NE(std::find(Lignes.begin(), Lignes.end(), u"IServiceSMSEnvoye.GererSuppressionCibleOuDestinataire " + Cible),
            Lignes.end());
}

}  // namespace
}  // namespace test
}  // namespace qv
