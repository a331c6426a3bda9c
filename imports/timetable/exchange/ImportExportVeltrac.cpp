#include "imports/timetable/exchange/ImportExportVeltrac.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "core/config/I_PersistanceParametresApplicatif.h"
#include "core/config/JournalEvenements.h"
#include "core/config/Xml.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"

namespace qv {

namespace {

TypeReglagesEchangeKrT& Reglages() {
  static TypeReglagesEchangeKrT LReglages;
  return LReglages;
}

constexpr size_t CTailleMaxFichierCle = 64 * 1024;

TDateTime DateDerniereEcriture(const String& AFichier) {
  struct stat Etat {};
  if (::stat(StringVersUtf8(AFichier).c_str(), &Etat) != 0) return 0;
  return detail::DateHeureLocale(Etat.st_mtim.tv_sec, Etat.st_mtim.tv_nsec);
}

TRef<ICollectionFluxImportExport> NouvelleCollection() { return Creer<TCollectionFluxImportExport>(); }

TRef<IFluxImportExport> FluxPossede(const String& ANom, std::unique_ptr<TMemoryStream> AFlux, TDateTime ADate,
                                    const String& ADescription = {}) {
  AFlux->SetPosition(0);
  return Creer<TFluxImportExport>(ANom, AFlux.release(), true, ADate, ADescription);
}

bool EntierPositif(const TNoeudXml& ASection, StringView ANom, Int64& AValeur) {
  String Texte;
  Int64 N = 0;
  if (!TexteEnfant(ASection, ANom, Texte) || !EssayerEntierDecimal(Trim(Texte), N, 1, INT64_MAX)) return false;
  AValeur = N;
  return true;
}

int SansPhraseSecrete(char*, int, int, void*) { return 0; }

}  // namespace

const TypeReglagesEchangeKrT& ReglagesEchangeKrT() { return Reglages(); }
void DefinirReglagesEchangeKrT(const TypeReglagesEchangeKrT& AReglages) { Reglages() = AReglages; }

void LireReglagesEchangeKrT(IPersistanceParametresApplicatif* APersistance) {
  TypeReglagesEchangeKrT R;
  String Sel;
  TNoeudXml Section;
  Integer Version = 0;
  bool DepuisCollecteur = false;
  if (APersistance && APersistance->ChercherSection(CSectionImportKrT, Section, Version, DepuisCollecteur)) {
    String Fichier;
    if (TexteEnfant(Section, u"FichierCle", Fichier)) R.FichierCle = String(Trim(Fichier));
    EntierPositif(Section, u"MaxTables", R.Limites.FMaxEntrees);
    EntierPositif(Section, u"MaxOctetsTable", R.Limites.FMaxOctetsEntree);
    EntierPositif(Section, u"MaxOctetsTotal", R.Limites.FMaxOctetsTotal);
    if (TexteEnfant(Section, u"SelIdentifiants", Sel)) Sel = String(Trim(Sel));
  }
  DefinirReglagesEchangeKrT(R);
  DefinirSelIdentifiantsFluxCrypte(Sel);
}

void LireCleDechiffrementEchange(const String& AFichierPEM, TypeEntierRsa2048& AExposant,
                                 TypeEntierRsa2048& AModulo) {
  const auto Refuser = [&] {
    throw ExceptionCryptageFluxImportExport(Texte(SCleEchangeAbsenteOuMalProtegee, {AFichierPEM}));
  };
  if (AFichierPEM.empty()) Refuser();
  TBytes Pem;
  if (LireFichierOrdinaire(AFichierPEM, CTailleMaxFichierCle, true, Pem) != TypeEchecLectureFichier::Aucun) Refuser();
  EVP_PKEY* Cle = nullptr;
  {
    BIO* Bio = BIO_new_mem_buf(Pem.data(), static_cast<int>(Pem.size()));
    if (Bio) {
      Cle = PEM_read_bio_PrivateKey(Bio, nullptr, SansPhraseSecrete, nullptr);
      BIO_free(Bio);
    }
    OPENSSL_cleanse(Pem.data(), Pem.size());
  }
  bool Lue = false;
  if (Cle && EVP_PKEY_is_a(Cle, "RSA") && EVP_PKEY_get_bits(Cle) == 2048) {
    BIGNUM* D = nullptr;
    BIGNUM* N = nullptr;
    Byte Octets[256];
    if (EVP_PKEY_get_bn_param(Cle, OSSL_PKEY_PARAM_RSA_D, &D) == 1 &&
        EVP_PKEY_get_bn_param(Cle, OSSL_PKEY_PARAM_RSA_N, &N) == 1 && BN_bn2binpad(D, Octets, 256) == 256) {
      AExposant = EntierRsaDepuisOctetsGrandBoutiste(Octets);
      if (BN_bn2binpad(N, Octets, 256) == 256) {
        AModulo = EntierRsaDepuisOctetsGrandBoutiste(Octets);
        Lue = true;
      }
    }
    OPENSSL_cleanse(Octets, sizeof Octets);
    BN_clear_free(D);
    BN_free(N);
  }
  EVP_PKEY_free(Cle);
  if (!Lue) {
    OPENSSL_cleanse(AExposant.data(), sizeof AExposant);
    Refuser();
  }
}

TypeInfosDestinataireExport DestinataireVeltrac() {
  TypeInfosDestinataireExport R;
  R.Nom = CNomDestinataireVeltrac;
  LireCleDechiffrementEchange(ReglagesEchangeKrT().FichierCle, R.Exposant, R.Modulo);
  return R;
}

TImportZip::TImportZip(std::string AOctets, const TLimitesArchiveZip& ALimites) {
  FArchive.OuvrirOctets(std::move(AOctets), ALimites);
  const auto& Entrees = FArchive.Entrees();
  for (size_t I = 0; I < Entrees.size(); ++I)
    if (!Entrees[I].Dossier) FLookup[CleNomFlux(Entrees[I].Nom)] = I;
}

std::vector<String> TImportZip::ListeFichiers() const {
  std::vector<String> R;
  for (const TEntreeZipLue& E : FArchive.Entrees())
    if (!E.Dossier) R.push_back(E.Nom);
  return R;
}

std::unique_ptr<TMemoryStream> TImportZip::LireDonnee(const String& ANom) {
  const auto Trouve = FLookup.find(CleNomFlux(ANom));
  if (Trouve == FLookup.end()) return nullptr;
  const std::string Octets = FArchive.Lire(FArchive.Entrees()[Trouve->second]);
  auto R = std::make_unique<TMemoryStream>();
  R->Adopter(TBytes(Octets.begin(), Octets.end()));
  return R;
}

void DechiffrerFichierEchange(TStream* AFlux, const TypeInfosDestinataireExport& ADestinataire,
                              TRef<ICollectionFluxImportExport>& ACollection, TDateTime ADate) {
  ACollection = NouvelleCollection();
  if (!AFlux) return;
  TRef<ICollectionFluxImportExport> Collection = NouvelleCollection();
  std::string Clair;
  {
    TMemoryStream Dechiffre;
    TFluxCrypteImport Lecteur;
    try {
      Lecteur.LireDepuisStream(ADestinataire, *AFlux, Dechiffre);
    } catch (const EExceptionXML&) {
      // A text too large for the reader is refused as such; any other text that does not parse
      // holds no key block for anybody.
      if (AFlux->GetSize() > static_cast<Int64>(CTailleMaxFluxCrypte)) throw;
      throw ExceptionCryptageFluxImportExport(Texte(SFluxCrypteDestinataireIntrouvable));
    }
    Clair.assign(reinterpret_cast<const char*>(Dechiffre.Memory()), static_cast<size_t>(Dechiffre.GetSize()));
  }
  TImportZip Zip(std::move(Clair), ReglagesEchangeKrT().Limites);
  TArchiveZipLue& Archive = Zip.Archive();
  for (const TEntreeZipLue& E : Archive.Entrees()) {
    if (E.Dossier || Collection->Contient(E.Nom)) continue;
    const std::string Octets = Archive.Lire(E);
    auto Flux = std::make_unique<TMemoryStream>();
    Flux->Adopter(TBytes(Octets.begin(), Octets.end()));
    Collection->Ajouter(FluxPossede(E.Nom, std::move(Flux), ADate, CDescriptionFluxFichierEchange));
  }
  ACollection = Collection;
}

void ChargerFichierEchangeChiffre(const String& AFichier, const TypeInfosDestinataireExport& ADestinataire,
                                  TRef<ICollectionFluxImportExport>& ACollection) {
  const TDateTime Date = DateDerniereEcriture(AFichier);
  // Only a regular file is opened: a pipe or a device of that name would never end.
  struct stat Etat {};
  std::unique_ptr<TFileStream> Flux;
  if (::stat(StringVersUtf8(AFichier).c_str(), &Etat) == 0 && S_ISREG(Etat.st_mode)) {
    try {
      Flux = std::make_unique<TFileStream>(AFichier, fmOpenRead);
    } catch (const Exception&) {
      Flux.reset();
    }
  }
  DechiffrerFichierEchange(Flux.get(), ADestinataire, ACollection, Date);
}

void ChargerFichierEchangeVeltrac(const String& AFichier, TRef<ICollectionFluxImportExport>& ACollection) {
  ACollection = NouvelleCollection();
  const TypeInfosDestinataireExport Destinataire = DestinataireVeltrac();
  ChargerFichierEchangeChiffre(AFichier, Destinataire, ACollection);
}

void ChargerFichiersDBaseDuRepertoire(const String& ARepertoire, TRef<ICollectionFluxImportExport>& ACollection) {
  ACollection = NouvelleCollection();
  const TLimitesArchiveZip& Limites = ReglagesEchangeKrT().Limites;
  std::vector<String> Noms;
  {
    std::error_code Erreur;
    std::filesystem::directory_iterator It(std::filesystem::path(StringVersUtf8(ARepertoire)), Erreur);
    for (; !Erreur && It != std::filesystem::directory_iterator(); It.increment(Erreur)) {
      const String Nom = Utf8VersString(It->path().filename().string());
      if (Nom.size() < 4 || CleNomFlux(StringView(Nom).substr(Nom.size() - 4)) != u".dbf") continue;
      std::error_code E2;
      if (!It->is_regular_file(E2) || It->is_symlink(E2)) continue;
      Noms.push_back(Nom);
      if (static_cast<Int64>(Noms.size()) > Limites.FMaxEntrees)
        throw Exception(Texte(SEchangeTropDeTables, {Limites.FMaxEntrees}));
    }
  }
  std::sort(Noms.begin(), Noms.end());
  TRef<ICollectionFluxImportExport> Collection = NouvelleCollection();
  Int64 Total = 0;
  const String Dossier = IncludeTrailingPathDelimiter(ARepertoire);
  for (const String& Nom : Noms) {
    const String Chemin = Dossier + Nom;
    TBytes Octets;
    String Raison;
    const TypeEchecLectureFichier Echec = LireFichierOrdinaire(
        Chemin, static_cast<size_t>(std::max<Int64>(Limites.FMaxOctetsEntree, 0)), false, Octets, &Raison);
    if (Echec == TypeEchecLectureFichier::TropGrand) Raison = Texte(SEchangeTableTropGrande, {std::max<Int64>(Limites.FMaxOctetsEntree, 0)});
    if (Echec != TypeEchecLectureFichier::Aucun) {
      AjouterEvenementSiPublie(u"Base", Texte(SPrioriteAvertissement), Texte(SEchangeTableLaisseeDeCote, {Nom, Raison}),
                               u"Import KRT", 1);
      continue;
    }
    Total += static_cast<Int64>(Octets.size());
    if (Total > Limites.FMaxOctetsTotal) throw Exception(Texte(SEchangeTablesTropVolumineuses, {Limites.FMaxOctetsTotal}));
    auto Flux = std::make_unique<TMemoryStream>();
    Flux->Adopter(std::move(Octets));
    Collection->Ajouter(FluxPossede(Nom, std::move(Flux), DateDerniereEcriture(Chemin)));
  }
  ACollection = Collection;
}

bool CollectionDeFichierEchange(ICollectionFluxImportExport* ACollection) {
  TRef<IFluxImportExport> Premier;
  if (ACollection && ACollection->Nombre() > 0) ACollection->GetElement(0, Premier);
  return Premier && Premier->GetDescription() == CDescriptionFluxFichierEchange;
}

void ChargerRepertoireEchange(const String& ARepertoire, TRef<ICollectionFluxImportExport>& ACollection) {
  ACollection = NouvelleCollection();
  const String Fichier = IncludeTrailingPathDelimiter(ARepertoire) + CNomFichierEchangeVeltrac;
  if (TFile::Exists(Fichier))
    ChargerFichierEchangeVeltrac(Fichier, ACollection);
  else
    ChargerFichiersDBaseDuRepertoire(ARepertoire, ACollection);
}

}  // namespace qv
