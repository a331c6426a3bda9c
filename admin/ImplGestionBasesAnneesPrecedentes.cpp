/*
 * Keeps previous-year bases as one archive file each plus an XML catalogue, whose entries are held
 * in FBases, keyed by identifier. Construction settles the folder and loads the catalogue;
 * afterwards listing and lookups answer from FBases, while additions, deletions, conversions and
 * year declarations change the files and FBases, then write the catalogue. Paths are built again
 * at each use through Repertoire, which settles the folder anew and may reload the catalogue. A
 * new archive is written before the catalogue names it, so an interrupted addition leaves a file
 * that no entry mentions.
 */
#include "admin/ImplGestionBasesAnneesPrecedentes.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "admin/ConstructeurArchiveAnneePrecedente.h"
#include "app/ImplRecuperateurConfiguration.h"
#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/config/DonneesApplication.h"
#include "core/config/JournalEvenements.h"
#include "core/config/I_PersistanceParametresApplicatif.h"
#include "core/systeme/CryptographieMS.h"
#include "core/systeme/QVFactoryGUID.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"

namespace qv {

QV_DEFINIR_CLASSE(TGestionBasesAnneesPrecedentes, TObjetInterfacable)

namespace fs = std::filesystem;

namespace {

// The zero padding matters: LireDateCatalogue accepts exactly ten characters. 1 September 2023
// gives "2023-09-01".
String DateCatalogue(TDateTime ADate) {
  Word A, M, J;
  DecodeDate(ADate, A, M, J);
  return Format(u"%.4d-%.2d-%.2d", {Integer{A}, Integer{M}, Integer{J}});
}

// "yyyy-mm-dd"; 0 when absent or invalid.
TDateTime LireDateCatalogue(const TNoeudXml& ABase, StringView ANom) {
  String T;
  if (!TexteEnfant(ABase, ANom, T)) return 0;
  T = Trim(T);
  Int64 A = 0, M = 0, J = 0;
  TDateTime D = 0;
  // The length is tested before T[4] and T[7] are read. The ranges alone would let "2023-02-31"
  // through; TryEncodeDate refuses it, and the result is then 0, as for an absent date.
  if (T.size() != 10 || T[4] != u'-' || T[7] != u'-' || !EssayerEntierDecimal(T.substr(0, 4), A, 1, 9999) ||
      !EssayerEntierDecimal(T.substr(5, 2), M, 1, 12) || !EssayerEntierDecimal(T.substr(8, 2), J, 1, 31) ||
      !TryEncodeDate(static_cast<Word>(A), static_cast<Word>(M), static_cast<Word>(J), D))
    return 0;
  return D;
}

// The range stops at 255 because VersionDe narrows each number to a Byte. An absent, malformed or
// larger value, such as "256", reads as 0.
Cardinal LireCardinalCatalogue(const TNoeudXml& ABase, StringView ANom) {
  String T;
  Int64 V = 0;
  if (!TexteEnfant(ABase, ANom, T) || !EssayerEntierDecimal(Trim(T), V, 0, 255)) return 0;
  return static_cast<Cardinal>(V);
}

Cardinal NumeroVersion(const TypeVersion& AVersion, size_t ARang) {
  return ARang < AVersion.Numeros.size() ? AVersion.Numeros[ARang] : 0;
}

TypeVersion VersionDe(const TypeInfosBaseAnneePrecedente& AInfos) {
  return CreerVersion({static_cast<Byte>(AInfos.NoVersion), static_cast<Byte>(AInfos.NoSousVersion),
                       static_cast<Byte>(AInfos.NoRelease)});
}

std::string OctetsFichier(const String& ANom) {
  TMemoryStream Flux;
  Flux.LoadFromFile(ANom);
  return std::string(reinterpret_cast<const char*>(Flux.Memory()), static_cast<size_t>(Flux.GetSize()));
}

void EcrireArchive(const String& ANom, const void* AOctets, size_t ATaille) {
  // A non-zero result is an error number, turned into text by strerror for the message. Mode 0600
  // leaves the archive readable and writable by its owner alone.
  if (const int Code = EcrireFichierAtomique(ANom, AOctets, ATaille, 0600))
    throw Exception(Texte(SEcritureArchiveAnneePrecedenteImpossible, {ANom, Utf8VersString(std::strerror(Code))}));
}

String EmpreinteOctets(const void* AOctets, size_t ATaille) {
  TypeEmpreinteMD5 Empreinte;
  CalculerMD5(AOctets, ATaille, Empreinte);
  return EmpreinteMD5VersHexa(Empreinte);
}

}  // namespace

// The failure is swallowed so that one unreadable archive does not stop LireCatalogue: its base
// stays listed, with an empty fingerprint.
String EmpreinteFichier(const String& ANomFichier) {
  try {
    const std::string Octets = OctetsFichier(ANomFichier);
    return EmpreinteOctets(Octets.data(), Octets.size());
  } catch (const std::exception&) {
    return {};
  }
}

// Loading the catalogue also writes it back, so the constructor raises when the catalogue cannot
// be saved.
TGestionBasesAnneesPrecedentes::TGestionBasesAnneesPrecedentes(
    TRef<IInformationApplication> AInformationApplication, TRef<IInfosAnneeScolaire> AInfosAnneeScolaire,
    TRef<IGestionBasePreparationAnneeSuivante> AGestionPreparation, TRef<IInstanciateurBase> AInstanciateurBase,
    TRef<IGestionnaireRepertoire> AGestionnaireRepertoire)
    : TObjetInterfacable(true),
      FInformationApplication(std::move(AInformationApplication)),
      FGestionnaireRepertoire(std::move(AGestionnaireRepertoire)),
      FInstanciateurBase(std::move(AInstanciateurBase)),
      FInfosAnneeScolaire(std::move(AInfosAnneeScolaire)),
      FGestionPreparation(std::move(AGestionPreparation)) {
  DeterminerRepertoire();
  ChargerCatalogue();
}

// Tries the registered folder, then the shared one, then the data folder, and keeps the first that
// serves in FRepertoire. Later calls keep that choice unless one registered folder has been
// replaced by another.
void TGestionBasesAnneesPrecedentes::DeterminerRepertoire() {
  String Configure;
  if (FGestionnaireRepertoire) {
    Configure = FGestionnaireRepertoire->GetChemin(CCodeRepertoireAnneePrecedente);
    // Both names must be non-empty, so neither the first determination nor a registration that has
    // become empty counts as a change. A real change drops the folder in use and asks for the
    // catalogue of the new one.
    if (!Configure.empty() && !FRepertoireConfigure.empty() && Configure != FRepertoireConfigure) {
      FRepertoire.clear();
      FRechargerCatalogue = true;
    }
  }
  if (FRepertoire.empty()) {
    // The folder is set before the reload because ChargerCatalogue comes back here through
    // NomCatalogue. The nested call then finds the folder settled and the registered name
    // unchanged, and does not reload again.
    FRepertoire = Configure;
    FRepertoireConfigure = Configure;
    if (FRechargerCatalogue) {
      FRechargerCatalogue = false;
      ChargerCatalogue();
    }
  }
  if (FRepertoire.empty() && FInformationApplication) {
    const String Partage = RepertoirePartageMachine();
    if (!Partage.empty()) {
      const TypeVersion Version = FInformationApplication->GetVersion();
      // The first two version numbers are part of the name, so 5.3.1 and 5.3.2 share a folder
      // ending in "-5-3" while 5.4.0 has its own.
      FRepertoire = IncludeTrailingPathDelimiter(Partage) + u"Quorvale" + PathDelim +
                    FInformationApplication->GetTitreApplication() + u"-" +
                    VersionEnChaine(TronquerVersion(Version, 2), u"-") + PathDelim + u"AnneePrecedente";
      std::error_code Erreur;
      fs::create_directories(detail::CheminSysteme(FRepertoire), Erreur);
      // The creation error is not looked at, since this test settles the matter: making files in a
      // folder needs both the write and the search permission. A refusal empties FRepertoire,
      // which leads to the data folder below.
      if (::access(detail::CheminSysteme(FRepertoire).c_str(), W_OK | X_OK) != 0) FRepertoire.clear();
    }
  }
  // Without a shared folder that the program may write into (none set, or not writable by a
  // program that does not run as root), the data folder holds the store: never the working
  // folder, which a relative catalogue name would be.
  if (FRepertoire.empty()) FRepertoire = IncludeTrailingPathDelimiter(RepertoireDonneesApplication()) + u"AnneePrecedente";
}

// Settles the folder at each call, so that a newly registered one is noticed here. FBases and
// FPersistance may therefore have been replaced by the time the path is returned.
String TGestionBasesAnneesPrecedentes::Repertoire() {
  DeterminerRepertoire();
  return FRepertoire.empty() ? String() : IncludeTrailingPathDelimiter(FRepertoire);
}

String TGestionBasesAnneesPrecedentes::NomCatalogue() {
  return Repertoire() + Format(u"%s.xml", {String(u"BasesAnneesPrecedentes")});
}

// Each archive path is made here, so the identifier test covers reading, writing and deleting
// alike. GetContenu and GetInfosBase test the identifier beforehand in order to answer with
// nothing instead of raising.
String TGestionBasesAnneesPrecedentes::CheminArchive(const String& AIdentifiant) {
  if (!EstIdentifiantBaseAnneePrecedente(AIdentifiant))
    throw Exception(Texte(SIdentifiantBaseAnneePrecedenteInvalide, {AIdentifiant}));
  return Repertoire() + AIdentifiant + u".bap";
}

// The persistence object is created for one file name, so a change of folder needs a new object
// and not just a new reading.
void TGestionBasesAnneesPrecedentes::ChargerCatalogue() {
  const String Nom = NomCatalogue();
  FPersistance = TRef<IPersistanceParametresApplicatif>(Creer<TPersistanceParametresApplicatif>(true, Nom).get());
  LireCatalogue();
}

// Rebuilds FBases from the file, keeping the entries that have a valid identifier and an archive
// on disk. Without the section, FBases ends empty.
void TGestionBasesAnneesPrecedentes::LireCatalogue() {
  FBases.clear();
  TNoeudXml Section;
  Integer Version = 0;
  bool DepuisCollecteur = false;
  if (FPersistance && FPersistance->ChercherSection(CSectionBasesAnneesPrecedentes, Section, Version, DepuisCollecteur)) {
    for (const TNoeudXml& Element : Section.Enfants()) {
      if (!Element.EstElement() || Element.Nom() != u"BASE") continue;
      TypeInfosBaseAnneePrecedente Infos;
      if (!TexteEnfant(Element, u"IDENTIFIANTBASE", Infos.Identifiant)) continue;
      Infos.Identifiant = Trim(Infos.Identifiant);
      // A name that is no identifier names no file of the store.
      if (!EstIdentifiantBaseAnneePrecedente(Infos.Identifiant)) continue;
      const String Archive = CheminArchive(Infos.Identifiant);
      // An entry whose archive has gone is left out, and the write at the end removes it from the
      // file as well.
      if (!TFile::Exists(Archive)) continue;
      TexteEnfant(Element, u"NOM", Infos.Nom);
      TexteEnfant(Element, u"BASECHOISIE", Infos.NomBaseChoisie);
      Infos.DateDebut = LireDateCatalogue(Element, u"DATEDEBUT");
      Infos.DateFin = LireDateCatalogue(Element, u"DATEFIN");
      // The fingerprint is computed from the file at each load, so an archive replaced on disk
      // gets its new value the next time the catalogue is read.
      Infos.Empreinte = EmpreinteFichier(Archive);
      Infos.NoVersion = LireCardinalCatalogue(Element, u"VERSION");
      Infos.NoSousVersion = LireCardinalCatalogue(Element, u"SOUSVERSION");
      Infos.NoRelease = LireCardinalCatalogue(Element, u"RELEASE");
      String Preparation;
      // Anything but "true", in whatever case, counts as false, and so does a missing element.
      Infos.BasePreparationAnneeSuivante =
          TexteEnfant(Element, u"BASEPREPARATIONANNEESUIVANTE", Preparation) && ComparerChainesSansCasse(Preparation, u"true") == 0;
      // The key is used before the record is moved, since std::move is only a cast and the move
      // happens in the assignment. If two entries carry the same identifier, the later one wins.
      FBases[Infos.Identifiant] = std::move(Infos);
    }
  }
  // Writing back drops from the file the entries skipped above.
  EcrireCatalogue();
}

// Declares the section and fills it from FBases, in the order of the identifiers. Callers change
// FBases first, then call this.
void TGestionBasesAnneesPrecedentes::EcrireCatalogue() {
  if (!FPersistance) return;
  TNoeudXml Section;
  FPersistance->DeclarerSection(CSectionBasesAnneesPrecedentes, 1, Section, true);
  for (const auto& [Identifiant, Infos] : FBases) {
    // A base whose archive is missing is not written, though it stays in FBases until the next
    // load.
    if (!TFile::Exists(CheminArchive(Identifiant))) continue;
    TNoeudXml Base = Section.AjouterElement(u"BASE");
    AjouterEnfantTexte(Base, u"IDENTIFIANTBASE", Infos.Identifiant);
    AjouterEnfantTexte(Base, u"NOM", Infos.Nom);
    AjouterEnfantTexte(Base, u"BASECHOISIE", Infos.NomBaseChoisie);
    // A date of 0 means unknown and is left out; LireDateCatalogue gives 0 back for the missing
    // element.
    if (Infos.DateDebut != 0) AjouterEnfantTexte(Base, u"DATEDEBUT", DateCatalogue(Infos.DateDebut));
    if (Infos.DateFin != 0) AjouterEnfantTexte(Base, u"DATEFIN", DateCatalogue(Infos.DateFin));
    AjouterEnfantTexte(Base, u"VERSION", IntToStr(static_cast<Integer>(Infos.NoVersion)));
    AjouterEnfantTexte(Base, u"SOUSVERSION", IntToStr(static_cast<Integer>(Infos.NoSousVersion)));
    AjouterEnfantTexte(Base, u"RELEASE", IntToStr(static_cast<Integer>(Infos.NoRelease)));
    AjouterEnfantTexte(Base, u"BASEPREPARATIONANNEESUIVANTE", Infos.BasePreparationAnneeSuivante ? u"true" : u"false");
  }
  std::error_code Erreur;
  // The folder may not exist yet at the first write. A failure to create it is ignored here
  // because the save that follows reports it.
  if (!FRepertoire.empty()) fs::create_directories(detail::CheminSysteme(FRepertoire), Erreur);
  if (!FPersistance->Enregistrer()) throw Exception(Texte(SEcritureArchiveAnneePrecedenteImpossible, {NomCatalogue(), String()}));
}

// Replaces the caller's list with copies of the records, ordered by identifier and not by name or
// year.
void TGestionBasesAnneesPrecedentes::RecupererListe(TArrayInfosBaseAnneePrecedente& ABases) {
  ABases.clear();
  for (const auto& [Identifiant, Infos] : FBases) ABases.push_back(Infos);
}

// Names are compared without regard to case. AIgnores holds identifiers, not names: DeclarerAnnee
// passes the bases it is about to replace, whose name the new one normally takes over.
void TGestionBasesAnneesPrecedentes::VerifierNomUnique(const String& ANom, const std::vector<String>& AIgnores) {
  for (const auto& [Identifiant, Infos] : FBases)
    if (ComparerChainesSansCasse(Infos.Nom, ANom) == 0 && std::find(AIgnores.begin(), AIgnores.end(), Identifiant) == AIgnores.end())
      throw Exception(Texte(SBaseAnneePrecedenteHomonyme, {ANom}));
}

// Leaves FBases and the catalogue alone: the caller decides when the new record enters them, which
// lets DeclarerAnnee exchange old and new in one write.
TypeInfosBaseAnneePrecedente TGestionBasesAnneesPrecedentes::EcrireNouvelleArchive(
    const String& ANom, const String& ANomBaseChoisie, const TBytes& AArchive, bool ABasePreparationAnneeSuivante,
    TDateTime ADateFin, TDateTime ADateDebut) {
  // Checked before the identifier is drawn and the folder made, so a refused archive leaves
  // nothing on disk.
  VerifierArchiveAnneePrecedente(std::string(AArchive.begin(), AArchive.end()), LimitesArchiveAnneePrecedente());
  TypeInfosBaseAnneePrecedente Infos;
  Infos.Identifiant = TQVFactoryGUID::CreateGUID();
  const TypeVersion Version = FInformationApplication ? FInformationApplication->GetVersion() : TypeVersion();
  Infos.NoVersion = NumeroVersion(Version, 0);
  Infos.NoSousVersion = NumeroVersion(Version, 1);
  Infos.NoRelease = NumeroVersion(Version, 2);
  Infos.Nom = ANom;
  Infos.NomBaseChoisie = ANomBaseChoisie;
  Infos.DateDebut = ADateDebut;
  Infos.DateFin = ADateFin;
  Infos.BasePreparationAnneeSuivante = ABasePreparationAnneeSuivante;
  const String Archive = CheminArchive(Infos.Identifiant);
  std::error_code Erreur;
  // The error is ignored because EcrireArchive raises if the folder is still missing.
  fs::create_directories(detail::CheminSysteme(ExtractFilePath(Archive)), Erreur);
  EcrireArchive(Archive, AArchive.data(), AArchive.size());
  // Computed from the bytes in memory, which are those just written, so the file need not be read
  // again.
  Infos.Empreinte = EmpreinteOctets(AArchive.data(), AArchive.size());
  return Infos;
}

void TGestionBasesAnneesPrecedentes::AjouterBase(const String& ANom, const String& ANomBaseChoisie,
                                                 const TBytes& AArchive, bool ABasePreparationAnneeSuivante,
                                                 TDateTime ADateFin, TDateTime ADateDebut) {
  // The name is checked before anything is written, so a duplicate leaves no stray archive.
  VerifierNomUnique(ANom);
  TypeInfosBaseAnneePrecedente Infos =
      EcrireNouvelleArchive(ANom, ANomBaseChoisie, AArchive, ABasePreparationAnneeSuivante, ADateFin, ADateDebut);
  FBases[Infos.Identifiant] = std::move(Infos);
  EcrireCatalogue();
}

// Deletes the archive, then the settings folder of the same name without ".bap". A missing archive
// is no error and one that cannot be deleted raises, but a failure on the settings folder is
// ignored.
void TGestionBasesAnneesPrecedentes::SupprimerFichiers(const String& AIdentifiant) {
  const String Archive = CheminArchive(AIdentifiant);
  if (TFile::Exists(Archive) && !TFile::Delete(Archive)) throw Exception(Texte(SSuppressionFichierBAPImpossible));
  std::error_code Erreur;
  fs::remove_all(detail::CheminSysteme(ChangeFileExt(Archive, u"")), Erreur);
}

// The files go first: if the archive cannot be deleted, the exception leaves the entry in FBases
// and in the catalogue.
void TGestionBasesAnneesPrecedentes::SupprimerBase(const String& AIdentifiant) {
  SupprimerFichiers(AIdentifiant);
  FBases.erase(AIdentifiant);
  EcrireCatalogue();
}

// With AConvertir false, gives the archive file as it stands. With true, gives the base extracted
// from it, after bringing an older archive up to the application's version. The result is empty
// for an invalid or unknown identifier or a missing file.
void TGestionBasesAnneesPrecedentes::GetContenu(const String& AIdentifiant, bool AConvertir, TBytes& AOctets) {
  AOctets.clear();
  if (!EstIdentifiantBaseAnneePrecedente(AIdentifiant)) return;
  const String Archive = CheminArchive(AIdentifiant);
  if (!TFile::Exists(Archive)) return;
  if (!AConvertir) {
    const std::string Octets = OctetsFichier(Archive);
    AOctets.assign(Octets.begin(), Octets.end());
    return;
  }
  // The conversion needs the version noted in the catalogue, so a file without an entry gives
  // nothing here, although the branch above would return it.
  const auto Trouve = FBases.find(AIdentifiant);
  if (Trouve == FBases.end()) return;
  TMemoryStream Base;
  TExtracteurArchiveAnneePrecedente::ExtraitFluxBase(Archive, &Base);
  // Cut to three numbers because the catalogue keeps three: the comparison is made on equal terms,
  // and a fourth number has no part in it.
  const TypeVersion Courante =
      TronquerVersion(FInformationApplication ? FInformationApplication->GetVersion() : TypeVersion(), 3);
  if (VersionSuperieure(Courante, VersionDe(Trouve->second))) {
    TMemoryStream Nouvelle;
    // Extraction has filled the stream; the builder must read it from the start.
    Base.SetPosition(0);
    TConstructeurArchiveAnneePrecedente::ConstruirePourConversion(&Nouvelle, &Base, FInstanciateurBase.get(), nullptr);
    if (FEtapeConversion) FEtapeConversion("ArchiveConstruite");
    // The archive is replaced before the catalogue is updated. A stop in between leaves the older
    // version noted, so the next call converts once more instead of taking an old archive for a
    // new one.
    EcrireArchive(Archive, Nouvelle.Memory(), static_cast<size_t>(Nouvelle.GetSize()));
    if (FEtapeConversion) FEtapeConversion("ArchiveRemplacee");
    Trouve->second.NoVersion = NumeroVersion(Courante, 0);
    Trouve->second.NoSousVersion = NumeroVersion(Courante, 1);
    Trouve->second.NoRelease = NumeroVersion(Courante, 2);
    Trouve->second.Empreinte = EmpreinteOctets(Nouvelle.Memory(), static_cast<size_t>(Nouvelle.GetSize()));
    EcrireCatalogue();
    // The base is extracted again from the new archive, so the caller receives what is now stored
    // and not the content before conversion.
    Base.Clear();
    TExtracteurArchiveAnneePrecedente::ExtraitFluxBase(Archive, &Base);
  }
  AOctets.assign(Base.Memory(), Base.Memory() + Base.GetSize());
}

// The output parameters are left untouched when the answer is false. The fingerprint is the one
// held in FBases, not computed again here.
bool TGestionBasesAnneesPrecedentes::GetInfosBase(const String& AIdentifiant, String& ANom, TypeVersion& AVersion,
                                                  String& AEmpreinte) {
  if (!EstIdentifiantBaseAnneePrecedente(AIdentifiant)) return false;
  const auto Trouve = FBases.find(AIdentifiant);
  if (Trouve == FBases.end() || !TFile::Exists(CheminArchive(AIdentifiant))) return false;
  ANom = Trouve->second.Nom;
  AVersion = VersionDe(Trouve->second);
  AEmpreinte = Trouve->second.Empreinte;
  return true;
}

String TGestionBasesAnneesPrecedentes::GetNomFichierBase(const String& AIdentifiant) { return CheminArchive(AIdentifiant); }

// Builds a previous-year base from the preparation file of AAnnee, the year in which the school
// year starts. Year 0 declares nothing and just reloads the catalogue.
void TGestionBasesAnneesPrecedentes::DeclarerAnnee(Word AAnnee, bool ARemplacer) {
  if (AAnnee == 0) {
    ChargerCatalogue();
    return;
  }
  if (!FGestionPreparation) throw Exception(Texte(SErreurDeveloppement0));
  const String Preparation = FGestionPreparation->GetNomFichierPreparation(AAnnee);
  if (!TFile::Exists(Preparation)) throw Exception(Texte(SFichierPreparationInexistant) + Preparation);
  std::vector<String> Anciennes;
  for (const auto& [Identifiant, Infos] : FBases) {
    // A base without a start date belongs to no known year, so it neither blocks the declaration
    // nor gets replaced.
    if (Infos.DateDebut == 0) continue;
    Word A, M, J;
    DecodeDate(Infos.DateDebut, A, M, J);
    // The year of the start date decides: a base starting on 1 September 2023 matches 2023, not
    // 2024.
    if (A != AAnnee) continue;
    if (!ARemplacer) throw Exception(Texte(SAnneeDejaDeclaree, {Integer{AAnnee}, Integer{AAnnee} + 1}));
    Anciennes.push_back(Identifiant);
  }
  String NomFichier;
  const std::string Base = TExtracteurBasePreparationAnneeSuivante::ExtraitFluxBase(Preparation, u".vlt", NomFichier);
  TMemoryStream FluxBase;
  if (!Base.empty()) FluxBase.WriteBuffer(Base.data(), static_cast<Int64>(Base.size()));
  FluxBase.SetPosition(0);
  TMemoryStream Archive;
  TDateTime Debut = 0, Fin = 0;
  // Debut and Fin are filled by the builder and become the dates of the record, by which a later
  // declaration of the same year finds this base.
  TConstructeurArchiveAnneePrecedente::ConstruireDepuisStream(&Archive, &FluxBase, FInfosAnneeScolaire.get(),
                                                              FInstanciateurBase.get(), nullptr, Debut, Fin);
  // For 2023 the name is "2023/2024".
  const String Nom = Format(u"%d/%d", {Integer{AAnnee}, Integer{AAnnee} + 1});
  // The bases to be replaced are exempt, but a base of another year, or without a date, that bears
  // this name still stops the declaration before anything is written.
  VerifierNomUnique(Nom, Anciennes);
  // The end date comes before the start date in this parameter list; both have the same type, so
  // an exchange would compile unnoticed.
  TypeInfosBaseAnneePrecedente Infos = EcrireNouvelleArchive(
      Nom, NomFichier, TBytes(Archive.Memory(), Archive.Memory() + Archive.GetSize()), true, Fin, Debut);
  // One write of the catalogue swaps the year's bases; the earlier files go once it is written.
  for (const String& Identifiant : Anciennes) FBases.erase(Identifiant);
  FBases[Infos.Identifiant] = std::move(Infos);
  EcrireCatalogue();
  // The new base is already in place, so a failed deletion is logged and does not fail the
  // declaration. A file left behind is not listed again, since loading starts from the catalogue
  // and not from the folder's content.
  for (const String& Identifiant : Anciennes) {
    try {
      SupprimerFichiers(Identifiant);
    } catch (const std::exception&) {
      JournaliserExceptionIgnoree(u"TGestionBasesAnneesPrecedentes.DeclarerAnnee");
    }
  }
}

}  // namespace qv
