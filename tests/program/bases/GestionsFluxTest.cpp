// The stream managers over a served base: the base file whole or minimal with its counters and
// statistics, users' settings (paths, a client's own, the empty file, a foreign kind ignored),
// archived bases only from the served base's backup and archive folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AideBaseServie.h"
#include "admin/FluxBase.h"
#include "app/I_GestionBasesAnneesPrecedentes.h"
#include "admin/InfosFluxBaseAnneePrecedente.h"
#include "admin/LecteurZip.h"
#include "app/InformationApplication.h"
#include "admin/ImplGestionnaireTransfertFluxServeur.h"
#include "admin/InfosFluxBaseArchive.h"
#include "admin/InfosFluxParametresUtilisateur.h"
#include "admin/InfosProductionFluxNetBase.h"
#include "app/GestionSqueletteNetBase.h"
#include "core/base/Chaines.h"
#include "core/config/XMLUtils.h"
#include "core/systeme/QVPath.h"
#include "admin/transfers/GestionFluxBasesAnnexes.h"
#include "admin/transfers/GestionFluxParametresUtilisateur.h"
#include "admin/transfers/GestionProductionFluxNetBase.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"

namespace qv {
namespace test {
namespace {

namespace fs = std::filesystem;

// A minimal stream of a chosen length, or none.
class TSqueletteEssai : public TObjetInterfacable, public virtual IGestionSqueletteNetBase {
  QV_INTERFACES(TObjetInterfacable, IGestionSqueletteNetBase)
 public:
  TSqueletteEssai() : TObjetInterfacable(true) {}
  void CalculerSquelette() override {}
  // Both inputs are ignored: the stream is FTaille bytes of 0x4D, with AComplet false. At FTaille
  // 0 it is empty, the case in which the manager has to send the full base instead.
  void FabriquerFlux(const TBytes&, const std::vector<String>&, TBytes& AFlux, bool& AComplet) override {
    AFlux.assign(FTaille, 0x4D);
    AComplet = false;
  }
  size_t FTaille = 0;
};

// The tests speak for connections by number: 8 is the standard user, 9 the administrator.
class GestionsFlux : public BaseServieTest {
 protected:
  // Runs one production into memory and returns its bytes. The produced infos go to AProduit when
  // the caller gives one, and are otherwise destroyed on return. If the manager throws, AProduit
  // keeps what it held.
  TBytes Produire(IGestionFlux& AGestion, Integer AClient, const TInfosFlux& AInfos,
                  std::unique_ptr<TInfosFlux>* AProduit = nullptr) {
    TMemoryStream Flux;
    std::unique_ptr<TInfosFlux> Produit;
    AGestion.Produire(AClient, &AInfos, &Flux, Produit);
    if (AProduit) *AProduit = std::move(Produit);
    return Flux.Octets();
  }
  // Callers may dereference the returned temporary inside a call, since it lives until the end of
  // the full expression. GenreUtilisateur keeps its default; the user is named by
  // IdentPourGenreNul.
  static std::unique_ptr<TInfosFluxParametresUtilisateur> Reglages(Cardinal AIdent, TypeGenreBaseDemandee AGenre = GBD_BasePubliee) {
    auto I = std::make_unique<TInfosFluxParametresUtilisateur>();
    I->IdentPourGenreNul = AIdent;
    I->GenreBaseDemandee = AGenre;
    return I;
  }
  // FStandard and FAdmin are record numbers, whereas the settings requests carry idents.
  Cardinal Ident(Cardinal ANumero) { return GetTableUtilisateurs()->IdentDeNumero(ANumero); }
};

TEST_F(GestionsFlux, LaBaseEntiereOuMinimaleEtSesCompteurs) {
  TNetBase& Base = CreerBaseServie();
  // Held by the test so that FTaille can change between productions. The factory below captures
  // this reference, so Squelette must outlive Gestion, which its earlier declaration ensures.
  const auto Squelette = Creer<TSqueletteEssai>();
  const auto Gestion = Creer<TGestionProductionFluxNetBase>(
      true, [&](TNetBase*) { return TRef<IGestionSqueletteNetBase>(Squelette.get()); });
  const Int64 Taille = Base.TailleTotale();

  // Statistics at start: the counters at 0, no average.
  TDocumentXml Debut(u"S");
  Gestion->EcrireStatistiques(Debut.Racine());
  // The default "?" makes a missing node fail, so the loop proves that the counters are written
  // even at zero.
  for (const char16_t* N : {u"NbTransferts", u"NbDemandesTransfertsPartiels", u"NbTransfertsPartiels",
                            u"NbTransfertsPartielsPeuEfficaces", u"TailleMaxTransfertsComplets"})
    EXPECT_EQ(LireTexteNoeud(Debut.Racine(), N, u"?"), u"0") << StringVersUtf8(N);
  EXPECT_FALSE(ExisteNoeud(Debut.Racine(), u"TailleMoyenneTransfertsComplets"));
  EXPECT_FALSE(ExisteNoeud(Debut.Racine(), u"TailleMoyenneTransfertsPartiels"));

  // No fingerprints: the base stream, counted full.
  TInfosProductionFluxNetBase Entiere;
  std::unique_ptr<TInfosFlux> Produit;
  TMemoryStream Attendu;
  // The reference is written straight from the base, without the manager, then compared byte for
  // byte.
  EcrireFluxBase(&Base, {}, &Attendu);
  EXPECT_EQ(Produire(*Gestion, 9, Entiere, &Produit), Attendu.Octets());
  EXPECT_EQ(dynamic_cast<TInfosFluxNetBaseProduit&>(*Produit).Partiel, 0);
  EXPECT_EQ(dynamic_cast<TInfosFluxNetBaseProduit&>(*Produit).NomFichier, FNom);
  EXPECT_EQ(Gestion->FNbTransferts, 1);
  // A request without fingerprints does not count as a request for a partial transfer.
  EXPECT_EQ(Gestion->FNbDemandesTransfertsPartiels, 0);

  // Minimal streams: above 60 % of the base inefficient, at 60 % not; none: the full stream.
  struct TCas {
    size_t Longueur;
    Byte Partiel;
    Integer PeuEfficaces, Echecs;
  };
  TInfosProductionFluxNetBase Minimale;
  // A non-empty list is what asks for a minimal stream; the values are free here because
  // TSqueletteEssai never reads them.
  Minimale.Empreintes = {1, 2, 3};
  // For a base of 1001 bytes the lengths are 701, 600 and 0: the first rounds up and stays above
  // 60 %, the second rounds down and never passes it. The expected counters are running totals
  // over the three cases, so their order matters: the inefficient count stays at 1 after the first
  // case, and the failure count moves on the last.
  for (const TCas& C : {TCas{static_cast<size_t>((Taille * 7 + 9) / 10), 1, 1, 0},
                        TCas{static_cast<size_t>(Taille * 6 / 10), 1, 1, 0}, TCas{0, 0, 1, 1}}) {
    SCOPED_TRACE(C.Longueur);
    Squelette->FTaille = C.Longueur;
    const TBytes Octets = Produire(*Gestion, 9, Minimale, &Produit);
    // Length 0 stands for the fallback, so the whole base stream is expected, with Partiel at 0.
    EXPECT_EQ(Octets.size(), C.Longueur ? C.Longueur : Attendu.Octets().size());
    EXPECT_EQ(dynamic_cast<TInfosFluxNetBaseProduit&>(*Produit).Partiel, C.Partiel);
    EXPECT_EQ(Gestion->FNbTransfertsPartielsPeuEfficaces, C.PeuEfficaces);
    EXPECT_EQ(Gestion->FNbEchecsFluxMinimal, C.Echecs);
  }
  // The request that fell back still counts as a demand, hence 3 demands for 2 partial transfers.
  EXPECT_EQ(Gestion->FNbDemandesTransfertsPartiels, 3);
  EXPECT_EQ(Gestion->FNbTransfertsPartiels, 2);
  TDocumentXml Apres(u"S");
  Gestion->EcrireStatistiques(Apres.Racine());
  // The full sends carry the same base, so their average is the size of one.
  EXPECT_EQ(LireTexteNoeud(Apres.Racine(), u"TailleMoyenneTransfertsComplets", u"?"), IntToStr(Taille));
}

TEST_F(GestionsFlux, LesReglagesDUnUtilisateur) {
  CreerBaseServie();
  const auto Gestion = Creer<TGestionFluxParametresUtilisateur>();
  TInfosFluxParametresUtilisateur Exemple;
  Exemple.GenreUtilisateur = 1;
  Exemple.IdentUtilisateur = 255;
  Exemple.GenreBaseDemandee = GBD_BasePubliee;
  // The path is built beside the base file, in a folder bearing its name: kind 1 gives "01", and
  // ident 255 gives "000000FF", eight hexadecimal digits.
  EXPECT_EQ(TGestionFluxParametresUtilisateur::CheminFichierUtilisateur(Exemple),
            ExtractFilePath(FNom) + u"servie/UTILISATEURS/01_000000FF.util");

  // No file yet: four zero bytes.
  EXPECT_EQ(Produire(*Gestion, 8, *Reglages(Ident(FStandard))), TBytes(4, 0));
  // Plays an upload in two steps, the sender's check and then the use of the stream. An exception
  // from the check keeps Exploiter from running. The stream is handed over as Write left it,
  // without rewinding.
  const auto Envoyer = [&](Integer AClient, const TInfosFluxParametresUtilisateur& AInfos, const std::string& AContenu) {
    TMemoryStream Flux;
    Flux.Write(AContenu.data(), static_cast<Int64>(AContenu.size()));
    Gestion->VerifierExpediteur(AClient, &AInfos);
    Gestion->Exploiter(AClient, &AInfos, &Flux);
  };
  Envoyer(8, *Reglages(Ident(FStandard)), "abc");
  // What is read back has a four-byte length in front, lowest byte first: 3, 0, 0, 0, then "abc".
  // The upload itself carried no length, and the four zeros of a user without a file are a length
  // of 0.
  EXPECT_EQ(Produire(*Gestion, 8, *Reglages(Ident(FStandard))), (TBytes{3, 0, 0, 0, 'a', 'b', 'c'}));
  // Another user's settings: refused to a standard user, read and written by an administrator.
  EXPECT_THROW(Produire(*Gestion, 8, *Reglages(Ident(FAdmin))), EExceptionGestionFlux);
  EXPECT_THROW(Envoyer(8, *Reglages(Ident(FAdmin)), "x"), EExceptionGestionFlux);
  EXPECT_THROW(Produire(*Gestion, 42, *Reglages(Ident(FStandard))), EExceptionGestionFlux);  // unknown connection
  Envoyer(9, *Reglages(Ident(FStandard)), "de l'admin");
  // The ten bytes of "de l'admin" replace the earlier "abc"; appending would have given 4 + 13.
  EXPECT_EQ(Produire(*Gestion, 9, *Reglages(Ident(FStandard))).size(), 4u + 10u);
  // A foreign kind of base: nothing read, nothing written.
  const auto Archive = Reglages(Ident(FStandard), GBD_BaseArchive);
  EXPECT_TRUE(TGestionFluxParametresUtilisateur::CheminFichierUtilisateur(*Archive).empty());
  // Unlike a refused user, a foreign kind raises nothing: the upload is dropped silently.
  Envoyer(8, *Archive, "ignoré");
  EXPECT_EQ(Produire(*Gestion, 8, *Archive), TBytes(4, 0));
  // Still the administrator's ten bytes, so the dropped upload did not land in the published
  // base's settings.
  EXPECT_EQ(Produire(*Gestion, 8, *Reglages(Ident(FStandard))).size(), 4u + 10u);
}

TEST_F(GestionsFlux, UneBaseArchiveeSeulementDesSauvegardesEtArchives) {
  const fs::path Sauvegardes = FDossier.Chemin() / "sauvegardes";
  CreerBaseServie([&](TBaseXiVlt& X) {
    TypeParametresSauvegarde S;
    // The backup folder is a parameter of the base, set while the base is being created; the
    // folder itself is made on disk afterwards.
    S.RepertoireSauvegarde = detail::DepuisCheminSysteme(Sauvegardes);
    X.Parametres<TParametresTachesAuto>()->SetParametresSauvegarde(S);
  });
  fs::create_directories(Sauvegardes);
  // These temporary streams close at the end of their statement, so the files are complete before
  // the manager reads them.
  std::ofstream(Sauvegardes / "servie01.sauv", std::ios::binary) << "copie";
  std::ofstream(FDossier.Chemin() / "ailleurs.sauv", std::ios::binary) << "secret";
  std::ofstream(Sauvegardes / "notes.txt", std::ios::binary) << "texte";
  const auto Gestion = Creer<TGestionFluxBaseArchivee>();
  TInfosProductionFluxBaseArchivee Demande;
  Demande.NomFichier = detail::DepuisCheminSysteme(Sauvegardes / "servie01.sauv");
  std::unique_ptr<TInfosFlux> Produit;
  // The file is sent as it is, with no length in front, unlike the users' settings.
  EXPECT_EQ(Produire(*Gestion, 8, Demande, &Produit), (TBytes{'c', 'o', 'p', 'i', 'e'}));
  EXPECT_EQ(dynamic_cast<TInfosFluxBaseArchiveProduit&>(*Produit).DateFichier.size(), 16u);
  // Each path fails for its own reason: right extension but wrong folder, right folder but wrong
  // extension, a path that begins with the backup folder yet leaves it through "..", and the live
  // base file. The third would pass a plain comparison of prefixes.
  for (const fs::path& Refuse : {FDossier.Chemin() / "ailleurs.sauv", Sauvegardes / "notes.txt",
                                 Sauvegardes / ".." / "ailleurs.sauv", fs::path(detail::CheminSysteme(FNom))}) {
    SCOPED_TRACE(Refuse.string());
    Demande.NomFichier = detail::DepuisCheminSysteme(Refuse);
    EXPECT_THROW(Produire(*Gestion, 8, Demande), EExceptionGestionFlux);
  }
}

// A store of one previous-year base, of that version, whose conversion gives a new fingerprint.
class TMagasinEssai : public TObjetInterfacable, public virtual IGestionBasesAnneesPrecedentes {
  QV_INTERFACES(TObjetInterfacable, IGestionBasesAnneesPrecedentes)
 public:
  TMagasinEssai() : TObjetInterfacable(true) {}
  static constexpr const char16_t* CIdentifiant = u"{0B7D3C1E-5A2F-4C4B-9E1D-3F6A7B8C9D0E}";
  void RecupererListe(TArrayInfosBaseAnneePrecedente&) override {}
  // Keeps the name and the archive's size, enough to show that an upload arrived whole and under
  // its name.
  void AjouterBase(const String& ANom, const String&, const TBytes& AArchive, bool, TDateTime, TDateTime) override {
    Ajoutes.emplace_back(ANom, AArchive.size());
  }
  void SupprimerBase(const String&) override {}
  // Counts the read even for an unknown identifier, which gives no bytes. A conversion changes
  // Version and Empreinte as a side effect, so infos asked for before the read are out of date
  // after it.
  void GetContenu(const String& AIdentifiant, bool AConvertir, TBytes& AOctets) override {
    ++Lectures;
    AOctets = AIdentifiant == CIdentifiant ? TBytes{'b', 'a', 's', 'e'} : TBytes{};
    if (AConvertir && VersionInferieure(Version, CreerVersion({21, 0, 0}))) {
      Version = CreerVersion({21, 0, 0});
      Empreinte = u"NOUVELLE";
    }
  }
  bool GetInfosBase(const String& AIdentifiant, String& ANom, TypeVersion& AVersion, String& AEmpreinte) override {
    // The output parameters are left untouched for an unknown identifier.
    if (AIdentifiant != CIdentifiant) return false;
    ANom = u"2012/2013";
    AVersion = Version;
    AEmpreinte = Empreinte;
    return true;
  }
  String GetNomFichierBase(const String&) override { return {}; }
  void DeclarerAnnee(Word, bool) override {}

  TypeVersion Version = CreerVersion({21, 0, 0});
  String Empreinte = u"ANCIENNE";
  Integer Lectures = 0;
  std::vector<std::pair<String, size_t>> Ajoutes;
};

TEST_F(GestionsFlux, UneBaseDAnneePrecedenteParLeMagasin) {
  CreerBaseServie();
  // The extension dictionary is shared beyond this test, so what is added here is removed at the
  // end.
  TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID,
                                                     TRef<IInterface>(Creer<TInformationApplicationVT>().get()));
  const auto Gestion = Creer<TGestionFluxBaseAnneePrecedente>();
  TInfosProductionFluxBaseAnneePrecedente Demande;
  Demande.Identifiant = TMagasinEssai::CIdentifiant;
  Demande.Empreinte = u"ANCIENNE";
  EXPECT_THROW(Produire(*Gestion, 8, Demande), EExceptionGestionFlux);  // no store
  const auto Magasin = Creer<TMagasinEssai>();
  // Gestion was built before this store was registered and finds it from now on, so the lookup
  // belongs to the production and not to the constructor.
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionBasesAnneesPrecedentes::IID,
                                                     TRef<IInterface>(static_cast<IGestionBasesAnneesPrecedentes*>(Magasin.get())));
  struct TCas {
    const char* Nom;
    TypeVersion Version;
    const char16_t* EmpreinteClient;
    TBytes Envoye;
    Byte AJour;
    const char16_t* Empreinte;
  };
  const TBytes Base = {'b', 'a', 's', 'e'};
  // Same fingerprint and current version: nothing is sent, and AJour is 1. Another fingerprint:
  // the base goes out with the store's own. Version 20 with a matching fingerprint: the base is
  // still sent, because converting it to 21 turns "ANCIENNE" into "NOUVELLE", the value the client
  // must receive.
  for (const TCas& C : {TCas{"à jour", CreerVersion({21, 0, 0}), u"ANCIENNE", {}, 1, u""},
                        TCas{"autre copie", CreerVersion({21, 0, 0}), u"AUTRE", Base, 0, u"ANCIENNE"},
                        TCas{"ancienne version convertie", CreerVersion({20, 0, 0}), u"ANCIENNE", Base, 0, u"NOUVELLE"}}) {
    SCOPED_TRACE(C.Nom);
    // Set again for each case, since a conversion changes the store's state.
    Magasin->Version = C.Version;
    Magasin->Empreinte = u"ANCIENNE";
    Demande.Empreinte = C.EmpreinteClient;
    std::unique_ptr<TInfosFlux> Produit;
    EXPECT_EQ(Produire(*Gestion, 8, Demande, &Produit), C.Envoye);
    const auto& P = dynamic_cast<TInfosFluxBaseAnneePrecedenteProduit&>(*Produit);
    EXPECT_EQ(P.AJour, C.AJour);
    EXPECT_EQ(P.Empreinte, C.Empreinte);
    EXPECT_EQ(P.Nom, u"2012/2013");
  }
  // One read for each of the two cases that sent the base; the up-to-date case was settled from
  // the infos alone.
  EXPECT_EQ(Magasin->Lectures, 2);
  // Identifiers that are no braced GUID, or unknown: refused before the store reads anything.
  for (const char16_t* Id : {u"../x", u"{0B7D3C1E-5A2F-4C4B-9E1D-3F6A7B8C9D0F}", u""}) {
    Demande.Identifiant = Id;
    EXPECT_THROW(Produire(*Gestion, 8, Demande), EExceptionGestionFlux);
  }
  EXPECT_EQ(Magasin->Lectures, 2);

  // An upload: an administrator's ".bap", its table of contents naming its one Base entry.
  TInfosExploitationFluxBaseAnneePrecedente Recue;
  Recue.Nom = u"2011/2012";
  const auto Envoyer = [&](Integer AClient, const std::string& AOctets) {
    TMemoryStream Flux;
    Flux.Write(AOctets.data(), static_cast<Int64>(AOctets.size()));
    Gestion->VerifierExpediteur(AClient, &Recue);
    Gestion->Exploiter(AClient, &Recue, &Flux);
  };
  // Builds an archive on disk and returns its bytes. The inner block destroys the writer before
  // the file is opened for reading.
  const auto ZipDe = [&](const char* ANom, const std::string& ADescriptif) {
    const String Zip = FDossier.Fichier(ANom);
    {
      TEcrivainZip Ecrivain(Zip);
      Ecrivain.AjouterOctets(u"ContenuArchive.xml", ADescriptif);
      Ecrivain.AjouterOctets(u"AnneePrecedente.base", "base");
      Ecrivain.Terminer();
    }
    std::ifstream F(detail::CheminSysteme(Zip), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(F), {});
  };
  const std::string Bap = ZipDe("annee.bap", "<InfosArchive><Base Emplacement=\"AnneePrecedente.base\"/></InfosArchive>");
  EXPECT_THROW(Envoyer(8, Bap), EExceptionGestionFlux);
  // The administrator logged in for consultation changes nothing.
  TypeClientIP Consultation = Client(10, FAdmin);
  Consultation.Statut = AutoriseConsult;
  // Connection 10 is the same user as connection 9 and differs by its status; it must be in the
  // server's list, or it would be refused as unknown.
  FServeur->Clients.push_back(Consultation);
  EXPECT_THROW(Envoyer(10, Bap), EExceptionGestionFlux);
  EXPECT_TRUE(Magasin->Ajoutes.empty());
  EXPECT_THROW(Envoyer(9, "pas une archive"), EExceptionGestionFlux);
  EXPECT_THROW(Envoyer(9, ZipDe("sans.bap", "<InfosArchive/>")), EExceptionGestionFlux);
  // A zip keeps its central directory at the end, so the first half alone has lost it.
  EXPECT_THROW(Envoyer(9, Bap.substr(0, Bap.size() / 2)), EExceptionGestionFlux);
  Envoyer(9, Bap);
  // Stops the test here when nothing was stored, as the next line reads element 0.
  ASSERT_EQ(Magasin->Ajoutes.size(), 1u);
  EXPECT_EQ(Magasin->Ajoutes[0], std::make_pair(String(u"2011/2012"), Bap.size()));
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBasesAnneesPrecedentes::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
}

}  // namespace
}  // namespace test
}  // namespace qv
