#include "imports/timetable/exchange/ImportExportVeltrac.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/PersistanceParametresApplicatif.h"
#include "core/base/Unicode.h"
#include "core/config/Xml.h"
#include "core/systeme/Base64.h"
#include "core/systeme/CryptographieMS.h"
#include "core/systeme/QVFile.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// One RSA-2048 pair for the whole program: its PEM text, (e, n) for the writers, (d, n) to
// compare with what the reader takes from the PEM file, and the key itself to forge blocks.
struct TCleEssai {
  EVP_PKEY* Cle = nullptr;
  std::string Pem;
  TypeEntierRsa2048 E{}, D{}, N{};
};

TypeEntierRsa2048 Entier(EVP_PKEY* ACle, const char* ANom) {
  BIGNUM* B = nullptr;
  EVP_PKEY_get_bn_param(ACle, ANom, &B);
  Byte Octets[256];
  BN_bn2binpad(B, Octets, 256);
  BN_clear_free(B);
  return EntierRsaDepuisOctetsGrandBoutiste(Octets);
}

const TCleEssai& CleEssai() {
  static const TCleEssai LCle = [] {
    TCleEssai R;
    R.Cle = EVP_RSA_gen(2048);
    BIO* Bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(Bio, R.Cle, nullptr, nullptr, 0, nullptr, nullptr);
    char* Donnees = nullptr;
    const long Taille = BIO_get_mem_data(Bio, &Donnees);
    R.Pem.assign(Donnees, static_cast<size_t>(Taille));
    BIO_free(Bio);
    R.E = Entier(R.Cle, OSSL_PKEY_PARAM_RSA_E);
    R.D = Entier(R.Cle, OSSL_PKEY_PARAM_RSA_D);
    R.N = Entier(R.Cle, OSSL_PKEY_PARAM_RSA_N);
    return R;
  }();
  return LCle;
}

// The 256 bytes of the block raised to the public exponent (big-endian both ways).
std::string ChiffrerBlocBrut(const std::string& ABloc) {
  BIGNUM* E = nullptr;
  BIGNUM* N = nullptr;
  EVP_PKEY_get_bn_param(CleEssai().Cle, OSSL_PKEY_PARAM_RSA_E, &E);
  EVP_PKEY_get_bn_param(CleEssai().Cle, OSSL_PKEY_PARAM_RSA_N, &N);
  BIGNUM* M = BN_bin2bn(reinterpret_cast<const unsigned char*>(ABloc.data()), static_cast<int>(ABloc.size()), nullptr);
  BIGNUM* C = BN_new();
  BN_CTX* Ctx = BN_CTX_new();
  BN_mod_exp(C, M, E, N, Ctx);
  std::string R(256, '\0');
  BN_bn2binpad(C, reinterpret_cast<unsigned char*>(R.data()), 256);
  BN_CTX_free(Ctx);
  BN_free(C);
  BN_free(M);
  BN_free(N);
  BN_free(E);
  return R;
}

TBytes Octets(std::string_view ATexte) { return TBytes(ATexte.begin(), ATexte.end()); }
std::string Chaine(const TBytes& AOctets) { return std::string(AOctets.begin(), AOctets.end()); }

String Base64(const std::string& AOctets) {
  return EncoderBase64(reinterpret_cast<const Byte*>(AOctets.data()), AOctets.size(), false);
}

// An exchange file made by hand, to alter what the writer never would.
struct TForge {
  std::string Contenu;
  std::function<void(std::string&)> AlterBloc;  // the clear key block, before it is ciphered
  size_t TailleBloc = 256;                        // the ciphered block cut or grown to that size
  std::function<String(const String&)> AlterVerification;
  std::string Longueur;  // the clear text of LONGUEUR; none when empty
};

std::string Forger(const TForge& AForge) {
  TypeCleAES128 Cle;
  TypeVecteurAES128 Vecteur;
  for (size_t I = 0; I < 16; ++I) {
    Cle[I] = static_cast<Byte>(0x30 + I);
    Vecteur[I] = static_cast<Byte>(0xA0 + I);
  }
  std::string Bloc(256, '\x5A');
  Bloc[0] = 0;
  Bloc[1] = 2;
  Bloc[207] = 0;
  std::memcpy(Bloc.data() + 208, Cle.data(), 16);
  std::memcpy(Bloc.data() + 224, Vecteur.data(), 16);
  TypeEmpreinteMD5 Md5;
  CalculerMD5(Bloc.data() + 208, 32, Md5);
  std::memcpy(Bloc.data() + 240, Md5.data(), 16);
  if (AForge.AlterBloc) AForge.AlterBloc(Bloc);
  std::string Chiffre = ChiffrerBlocBrut(Bloc);
  Chiffre.resize(AForge.TailleBloc, '\x01');

  TChiffreurAES128 Aes(Cle, CModeChiffrementCBC);
  Aes.SetVecteurInitialisation(Vecteur);
  TypeEmpreinteSHA256 Sha;
  CalculerSHA256(AForge.Contenu.data(), AForge.Contenu.size(), Sha);
  String Verification = EncoderBase64(Sha.data(), Sha.size(), false);
  if (AForge.AlterVerification) Verification = AForge.AlterVerification(Verification);

  TDocumentXml Document(u"EXPORT_QUORVALE");
  TNoeudXml Racine = Document.Racine();
  Racine.AjouterElement(u"CLES").AjouterElement(u"VELTRAC").AjouterTexte(Base64(Chiffre));
  Racine.AjouterElement(u"VERIFICATION").AjouterTexte(Verification);
  Racine.AjouterElement(u"CONTENU").AjouterTexte(EncoderBase64(Aes.Chiffrer(Octets(AForge.Contenu)), false));
  if (!AForge.Longueur.empty())
    Racine.AjouterElement(u"LONGUEUR").AjouterTexte(EncoderBase64(Aes.Chiffrer(Octets(AForge.Longueur)), false));
  return Document.VersOctets(false);
}

class EchangeKrT : public testing::Test {
 protected:
  void SetUp() override {
    FCle = FDossier.Fichier("cle.pem");
    EcrireCle(FCle, 0600);
    fs::create_directories(FDossier.Chemin() / "echange");
    FEchange = FDossier.Texte("echange");
    TypeReglagesEchangeKrT R;
    R.FichierCle = FCle;
    DefinirReglagesEchangeKrT(R);
  }
  void TearDown() override { DefinirReglagesEchangeKrT({}); }

  void EcrireCle(const String& AFichier, mode_t AMode) const {
    std::ofstream(StringVersUtf8(AFichier), std::ios::binary) << CleEssai().Pem;
    ::chmod(StringVersUtf8(AFichier).c_str(), AMode);
  }
  // A zip of the entries, as bytes.
  std::string Zip(const std::vector<std::pair<std::string, std::string>>& AEntrees) const {
    const String Fichier = FDossier.Fichier("archive.zip");
    {
      TEcrivainZip Ecrivain(Fichier);
      for (const auto& [Nom, Contenu] : AEntrees) Ecrivain.AjouterOctets(Utf8VersString(Nom), Contenu);
      Ecrivain.Terminer();
    }
    std::string R = FDossier.Lire("archive.zip");
    TFile::Delete(Fichier);
    return R;
  }
  // The exchange file of the writer for VELTRAC (and another recipient).
  static std::string Document(const std::string& AContenu) {
    TFluxCrypteExport Export(u"123456", u"SPR", u"0690001A", u"M", u"N", u"C");
    Export.AjouterDestinataireExport({u"AUTRE", CleEssai().E, CleEssai().N});
    Export.AjouterDestinataireExport({u"VELTRAC", CleEssai().E, CleEssai().N});
    Export.SetBlob(Octets(AContenu));
    return Chaine(Export.ProduireDansOctets());
  }
  // The exchange file written in the exchange folder, dated ASecondes since 1970.
  void PoserEchange(const std::string& ADocument, time_t ASecondes = 1'700'000'000) const {
    Poser("echange/KRT_VELTRAC.xml", ADocument, ASecondes);
  }
  void Poser(const std::string& ARelatif, const std::string& AContenu, time_t ASecondes) const {
    FDossier.Ecrire(ARelatif, AContenu);
    fs::last_write_time(FDossier.Chemin() / ARelatif,
                        fs::file_time_type::clock::from_sys(std::chrono::system_clock::from_time_t(ASecondes)));
  }
  static std::string Texte(ICollectionFluxImportExport& AC, const String& ANom) {
    TRef<IFluxImportExport> F;
    AC.GetFluxParNom(ANom, F);
    if (!F) return "<absent>";
    auto* M = dynamic_cast<TMemoryStream*>(F->GetFlux());
    return M ? Chaine(M->Octets()) : "<pas en mémoire>";
  }
  static std::vector<String> Noms(ICollectionFluxImportExport& AC) {
    std::vector<String> R;
    for (Integer I = 0; I < AC.Nombre(); ++I) {
      TRef<IFluxImportExport> F;
      AC.GetElement(I, F);
      R.push_back(F->GetNom());
    }
    return R;
  }
  // The message of the refusal of the folder; the collection must be empty after it.
  String Refus(const String& ADossier) {
    TRef<ICollectionFluxImportExport> C = Creer<TCollectionFluxImportExport>();
    C->Ajouter(Creer<TFluxImportExport>(u"avant.dbf", new TMemoryStream, true, 0, String()));
    String Message = u"<lu>";
    try {
      ChargerRepertoireEchange(ADossier, C);
    } catch (const Exception& E) {
      Message = E.Message();
    }
    EXPECT_TRUE(C && C->Nombre() == 0) << StringVersUtf8(Message);
    return Message;
  }

  test::DossierTemporaire FDossier;
  String FCle;
  String FEchange;
};

TEST_F(EchangeKrT, LaCleDuFichierPEMEstCelleDeLaPaire) {
  TypeEntierRsa2048 D{}, N{};
  LireCleDechiffrementEchange(FCle, D, N);
  EXPECT_EQ(D, CleEssai().D);
  EXPECT_EQ(N, CleEssai().N);
}

TEST_F(EchangeKrT, ArchiveEnMemoire) {
  TImportZip Zip(this->Zip({{"dossier/", ""}, {"KRT_COURS.DBF", "premier"}, {"krt_cours.dbf", "second"}}),
                 ReglagesEchangeKrT().Limites);
  EXPECT_EQ(Zip.ListeFichiers(), (std::vector<String>{u"KRT_COURS.DBF", u"krt_cours.dbf"}));
  // Of two entries of one name, the later.
  const auto F = Zip.LireDonnee(u"Krt_Cours.DBF");
  ASSERT_TRUE(F);
  EXPECT_EQ(Chaine(F->Octets()), "second");
  EXPECT_FALSE(Zip.LireDonnee(u"KRT_SALLE.DBF"));
}

TEST_F(EchangeKrT, FichierDEchangeSeulLuDateDeLuiMeme) {
  PoserEchange(Document(Zip({{"KRT_COURS.DBF", "cours"}, {"krt_salle.dbf", "salles"}, {"KRT_Cours.dbf", "double"}})));
  // Loose tables beside the exchange file are not read.
  Poser("echange/KRT_ELEVE.DBF", "élèves", 1'600'000'000);
  TRef<ICollectionFluxImportExport> C;
  ChargerRepertoireEchange(FEchange, C);
  ASSERT_TRUE(C);
  // The first of two entries of one name is kept.
  EXPECT_EQ(Noms(*C), (std::vector<String>{u"KRT_COURS.DBF", u"krt_salle.dbf"}));
  EXPECT_EQ(Texte(*C, u"krt_cours.dbf"), "cours");
  EXPECT_EQ(Texte(*C, u"KRT_SALLE.DBF"), "salles");
  EXPECT_FALSE(C->Contient(u"KRT_ELEVE.DBF"));
  EXPECT_TRUE(CollectionDeFichierEchange(C.get()));
  const TDateTime DateEchange = detail::DateHeureLocale(1'700'000'000, 0);
  for (Integer I = 0; I < C->Nombre(); ++I) {
    TRef<IFluxImportExport> F;
    C->GetElement(I, F);
    EXPECT_DOUBLE_EQ(F->GetDate(), DateEchange) << StringVersUtf8(F->GetNom());
    EXPECT_EQ(F->GetFlux()->GetPosition(), 0);
  }
}

TEST_F(EchangeKrT, TablesLibresEnMinusculesAvecLeursDates) {
  Poser("echange/krt_cours.dbf", "cours", 1'600'000'000);
  Poser("echange/KRT_Salle.Dbf", "salles", 1'650'000'000);
  Poser("echange/notes.txt", "pas une table", 1'650'000'000);
  fs::create_directories(FDossier.Chemin() / "echange/dossier.dbf");
  Poser("ailleurs.dbf", "hors du dossier", 1'650'000'000);
  fs::create_symlink(FDossier.Chemin() / "ailleurs.dbf", FDossier.Chemin() / "echange/lien.dbf");
  TRef<ICollectionFluxImportExport> C;
  ChargerRepertoireEchange(FEchange, C);
  ASSERT_TRUE(C);
  EXPECT_EQ(Noms(*C), (std::vector<String>{u"KRT_Salle.Dbf", u"krt_cours.dbf"}));
  EXPECT_EQ(Texte(*C, u"KRT_COURS.DBF"), "cours");
  TRef<IFluxImportExport> F;
  C->GetFluxParNom(u"KRT_COURS.DBF", F);
  EXPECT_DOUBLE_EQ(F->GetDate(), detail::DateHeureLocale(1'600'000'000, 0));
  C->GetFluxParNom(u"KRT_SALLE.DBF", F);
  EXPECT_DOUBLE_EQ(F->GetDate(), detail::DateHeureLocale(1'650'000'000, 0));
  EXPECT_FALSE(CollectionDeFichierEchange(C.get()));

  // An empty folder, and one that does not exist: nothing, no error.
  fs::create_directories(FDossier.Chemin() / "vide");
  for (const String& D : {FDossier.Texte("vide"), FDossier.Texte("absent")}) {
    ChargerRepertoireEchange(D, C);
    EXPECT_EQ(C->Nombre(), 0);
  }
}

TEST_F(EchangeKrT, TablesLibresDansLesLimites) {
  Poser("echange/A.DBF", std::string(10, 'a'), 1'600'000'000);
  Poser("echange/B.DBF", std::string(30, 'b'), 1'600'000'000);
  Poser("echange/C.DBF", std::string(10, 'c'), 1'600'000'000);
  TypeReglagesEchangeKrT R = ReglagesEchangeKrT();
  // A table above the cap of one is left out, the others read.
  R.Limites = {3, 20, 100};
  DefinirReglagesEchangeKrT(R);
  TRef<ICollectionFluxImportExport> C;
  ChargerRepertoireEchange(FEchange, C);
  EXPECT_EQ(Noms(*C), (std::vector<String>{u"A.DBF", u"C.DBF"}));
  // More tables than the cap, or more bytes in all: the whole folder refused.
  R.Limites = {2, 100, 100};
  DefinirReglagesEchangeKrT(R);
  EXPECT_EQ(Refus(FEchange), u"Le dossier d'échange contient plus de 2 tables dBASE");
  R.Limites = {3, 100, 49};
  DefinirReglagesEchangeKrT(R);
  EXPECT_EQ(Refus(FEchange), u"Les tables dBASE du dossier d'échange dépassent 49 octets en tout");
}

TEST_F(EchangeKrT, FichiersDEchangeAlteresRefusesSortieVide) {
  const std::string Zip1 = Zip({{"KRT_COURS.DBF", "cours"}});
  const std::string Taille = std::to_string(Zip1.size());
  struct TCas {
    const char* Nom;
    std::string Document;
    const char16_t* Message;
  };
  const auto Avec = [&](std::function<void(TForge&)> AModifier) {
    TForge F;
    F.Contenu = Zip1;
    AModifier(F);
    return Forger(F);
  };
  std::string SansVeltrac;
  {
    TFluxCrypteExport Export(u"1", u"SPR", u"R", u"M", u"N", u"C");
    Export.AjouterDestinataireExport({u"AUTRE", CleEssai().E, CleEssai().N});
    Export.SetBlob(Octets(Zip1));
    SansVeltrac = Chaine(Export.ProduireDansOctets());
  }
  const std::vector<TCas> Cas = {
      {"autres destinataires seulement", SansVeltrac, u"Destinataire introuvable"},
      {"pas du XML", "ceci n'est pas un document", u"Destinataire introuvable"},
      {"bloc de 255 octets", Avec([](TForge& F) { F.TailleBloc = 255; }), u"Corruption ou erreur de chiffrement"},
      {"bloc de 257 octets", Avec([](TForge& F) { F.TailleBloc = 257; }), u"Corruption ou erreur de chiffrement"},
      {"octet 1 qui n'est pas 0x02", Avec([](TForge& F) { F.AlterBloc = [](std::string& B) { B[1] = 1; }; }),
       u"Corruption ou erreur de chiffrement"},
      {"empreinte de la clé fausse", Avec([](TForge& F) { F.AlterBloc = [](std::string& B) { B[255] ^= 1; }; }),
       u"Corruption ou erreur de chiffrement"},
      {"vérification suivie d'un saut de ligne",
       Avec([](TForge& F) { F.AlterVerification = [](const String& V) { return V + u"\n"; }; }),
       u"Corruption ou mauvais décryptage"},
      {"vérification suivie d'un blanc",
       Avec([](TForge& F) { F.AlterVerification = [](const String& V) { return V + u" "; }; }),
       u"Corruption ou mauvais décryptage"},
      {"longueur suivie d'une lettre", Avec([&](TForge& F) { F.Longueur = Taille + "a"; }),
       u"Vérification longueur en erreur"},
      {"longueur d'un octet de trop",
       Avec([&](TForge& F) { F.Longueur = std::to_string(Zip1.size() + 1); }), u"Vérification longueur en erreur"},
      {"longueur d'un octet de moins",
       Avec([&](TForge& F) { F.Longueur = std::to_string(Zip1.size() - 1); }), u"Vérification longueur en erreur"},
  };
  for (const TCas& C : Cas) {
    PoserEchange(C.Document);
    EXPECT_EQ(Refus(FEchange), C.Message) << C.Nom;
    // The reader's own output is emptied too.
    TMemoryStream Xml, Clair;
    Xml.WriteBuffer(C.Document.data(), static_cast<Int64>(C.Document.size()));
    Clair.WriteBuffer("reste", 5);
    EXPECT_ANY_THROW(TFluxCrypteImport().LireDepuisStream(DestinataireVeltrac(), Xml, Clair)) << C.Nom;
    EXPECT_EQ(Clair.GetSize(), 0) << C.Nom;
  }

  // The forged file itself is sound: without LONGUEUR, DATEHEURE, UTILISATEUR and
  // IDENTIFIANTCLIENT, its verification matching, it is read; with its right length too.
  for (const std::string& L : {std::string(), std::to_string(Zip1.size())}) {
    PoserEchange(Avec([&](TForge& F) { F.Longueur = L; }));
    TRef<ICollectionFluxImportExport> C;
    ChargerRepertoireEchange(FEchange, C);
    EXPECT_EQ(Texte(*C, u"KRT_COURS.DBF"), "cours") << L;
  }
}

TEST_F(EchangeKrT, ArchiveHorsLimitesRefuseeEnEntier) {
  std::string Tronquee = Zip({{"KRT_COURS.DBF", std::string(3000, 'c')}, {"KRT_SALLE.DBF", "salles"}});
  Tronquee.resize(Tronquee.size() - 30);
  std::vector<std::pair<std::string, std::string>> Nombreuses;
  for (int I = 0; I < 501; ++I) Nombreuses.emplace_back("T" + std::to_string(I) + ".DBF", "x");
  const std::string TropDEntrees = Zip(Nombreuses);
  Nombreuses.pop_back();
  const std::string Cinq100 = Zip(Nombreuses);
  const std::string Grosse = Zip({{"A.DBF", "a"}, {"B.DBF", std::string(2000, 'b')}});

  struct TCas {
    const char* Nom;
    std::string Contenu;
  };
  TypeReglagesEchangeKrT R = ReglagesEchangeKrT();
  R.Limites.FMaxOctetsEntree = 1000;
  DefinirReglagesEchangeKrT(R);
  for (const TCas& C : std::vector<TCas>{{"zip tronqué", Tronquee},
                                          {"pas un zip", "du texte en clair"},
                                          {"501 entrées", TropDEntrees},
                                          {"entrée au-delà de sa limite", Grosse}}) {
    PoserEchange(Document(C.Contenu));
    EXPECT_NE(Refus(FEchange), u"<lu>") << C.Nom;
  }
  // 500 entries are within the caps.
  PoserEchange(Document(Cinq100));
  TRef<ICollectionFluxImportExport> C;
  ChargerRepertoireEchange(FEchange, C);
  EXPECT_EQ(C->Nombre(), 500);
}

// An exchange file that is a pipe is never opened (its reading would never end): nothing read.
TEST_F(EchangeKrT, FichierDEchangeQuiNEstPasUnFichierOrdinaire) {
  ASSERT_EQ(::mkfifo((FDossier.Chemin() / "echange/KRT_VELTRAC.xml").c_str(), 0600), 0);
  Poser("echange/KRT_COURS.DBF", "cours", 1'600'000'000);
  TRef<ICollectionFluxImportExport> C;
  ChargerRepertoireEchange(FEchange, C);
  ASSERT_TRUE(C);
  EXPECT_EQ(C->Nombre(), 0);
}

TEST_F(EchangeKrT, CleAbsenteOuMalProtegeeRienNEstLu) {
  PoserEchange(Document(Zip({{"KRT_COURS.DBF", "cours"}})));
  const String Ouverte = FDossier.Fichier("ouverte.pem");
  EcrireCle(Ouverte, 0644);
  const String Groupe = FDossier.Fichier("groupe.pem");
  EcrireCle(Groupe, 0640);
  const String Lien = FDossier.Fichier("lien.pem");
  fs::create_symlink(StringVersUtf8(FCle), StringVersUtf8(Lien));
  const String Absente = FDossier.Fichier("absente.pem");
  const String PasUneCle = FDossier.Fichier("texte.pem");
  FDossier.Ecrire("texte.pem", "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n");
  ::chmod(StringVersUtf8(PasUneCle).c_str(), 0600);
  const String Dossier = FDossier.Texte("echange");
  for (const String& Fichier : {Ouverte, Groupe, Lien, Absente, PasUneCle, Dossier, String()}) {
    TypeReglagesEchangeKrT R = ReglagesEchangeKrT();
    R.FichierCle = Fichier;
    DefinirReglagesEchangeKrT(R);
    EXPECT_EQ(Refus(FEchange), u"La clé de déchiffrement des fichiers d'échange est absente ou mal protégée : " + Fichier);
  }
}

TEST_F(EchangeKrT, ReglagesLusDeLaSectionImportKrT) {
  FDossier.Ecrire("reglages.xcfg",
                  "<ROOT><IMPORTKRT><FichierCle> /etc/quorvale/echange.pem </FichierCle><MaxTables>12</MaxTables>"
                  "<MaxOctetsTable>0</MaxOctetsTable><MaxOctetsTotal>4096</MaxOctetsTotal>"
                  "<SelIdentifiants>sel-du-site</SelIdentifiants></IMPORTKRT></ROOT>");
  TRef<IPersistanceParametresApplicatif> P =
      Creer<TPersistanceParametresApplicatif>(true, FDossier.Fichier("reglages.xcfg"));
  P->Charger();
  LireReglagesEchangeKrT(P.get());
  EXPECT_EQ(ReglagesEchangeKrT().FichierCle, u"/etc/quorvale/echange.pem");
  EXPECT_EQ(ReglagesEchangeKrT().Limites.FMaxEntrees, 12);
  EXPECT_EQ(ReglagesEchangeKrT().Limites.FMaxOctetsEntree, Int64(256) * 1024 * 1024);  // 0 is no cap: default
  EXPECT_EQ(ReglagesEchangeKrT().Limites.FMaxOctetsTotal, 4096);
  EXPECT_EQ(SelIdentifiantsFluxCrypte(), u"sel-du-site");
  // No store: the defaults.
  LireReglagesEchangeKrT(nullptr);
  EXPECT_TRUE(ReglagesEchangeKrT().FichierCle.empty());
  EXPECT_EQ(ReglagesEchangeKrT().Limites.FMaxEntrees, 500);
  EXPECT_EQ(ReglagesEchangeKrT().Limites.FMaxOctetsTotal, Int64(1024) * 1024 * 1024);
  EXPECT_EQ(SelIdentifiantsFluxCrypte(), CSelIdentifiantsParDefaut);
}

// The salt of the hashed identifiers of the files this server writes comes from the settings.
TEST(SelIdentifiantsFluxCrypte, LuDuReglageLeDefautSinon) {
  const auto IdentifiantClient = [] {
    TFluxCrypteExport Export(u"123456", u"SPR", u"R", u"M", u"N", u"C");
    Export.AjouterDestinataireExport({u"VELTRAC", CleEssai().E, CleEssai().N});
    Export.SetBlob(Octets("x"));
    const TBytes D = Export.ProduireDansOctets();
    return TDocumentXml::Analyser(Chaine(D)).Racine().SelectionnerElement(u"/EXPORT_QUORVALE/IDENTIFIANTCLIENT").Texte();
  };
  const auto Sale = [](const String& ASel) {
    TypeEmpreinteSHA256 E;
    CalculerSHA256Chaine(ASel + u"123456", E);
    return EmpreinteSHA256VersHexa(E);
  };
  DefinirSelIdentifiantsFluxCrypte(u"sel-du-site");
  EXPECT_EQ(IdentifiantClient(), Sale(u"sel-du-site"));
  DefinirSelIdentifiantsFluxCrypte(String());
  EXPECT_EQ(IdentifiantClient(), Sale(u"5d3b9e07c41a86f2e0b7d59a13c8f64e2a907bd1"));
}

}  // namespace
}  // namespace qv
