/*
 * Ties the records of external files to the files on disk. A record keeps a genre, a path relative
 * to that genre's directory, a size and an MD5; the configuration, built on demand, supplies the
 * directories. Loading and opening share one routine that checks the file against its record
 * before handing it over, and raises failures as a TResultatFichierExterne with a code and an
 * optional detail. VerifierFichier makes the same comparison but reports a mismatch through flags.
 */
#include "school/tables/communication/TableCP_FichierExterne.h"

#include <filesystem>

#include "core/base/Format.h"
#include "core/base/ResourceString.h"
#include "core/base/RessourcesFlux.h"
#include "core/objets/Instanciateur.h"
#include "core/systeme/CryptographieMS.h"
#include "core/systeme/QVPath.h"

namespace qv {

namespace fs = std::filesystem;

// A new code needs its text here and its case in GetMessage; one placed after the last also needs
// the bound in Deserialiser raised, or it would be read back as undetermined.
QV_RESOURCESTRING(SCRFEX_OK, u"Succès")
QV_RESOURCESTRING(SCRFEX_ErreurIndetermine, u"Erreur indéterminée")
QV_RESOURCESTRING(SCRFEX_FichierInexistant, u"Le fichier externe n'existe pas dans la base")
QV_RESOURCESTRING(SCRFEX_FichierVerrouille, u"Le fichier externe est utilisé par un autre processus")
QV_RESOURCESTRING(SCRFEX_FichierDesynchroniseBase, u"Le fichier physique est desynchronisé des informations de la base")
QV_RESOURCESTRING(SCRFEX_ErreurCopieFlux, u"Erreur de copie de flux")
QV_RESOURCESTRING(SCRFEX_ArticleInexistant, u"L'article n'existe pas dans la base")
QV_RESOURCESTRING(SCRFEX_ErreurCreationRepertoire, u"Erreur lors de la création des répertoires")
QV_RESOURCESTRING(SCRFEX_ErreurRenommageFichierPhysique, u"Erreur lors du renommage du fichier physique")
QV_RESOURCESTRING(SCRFEX_ErreurSuppressionFichierPhysique, u"Erreur lors de la suppression du fichier physique")

QV_DEFINIR_CLASSE(TResultatFichierExterne, TResultat)

// ---------------------------------------------------------------------------------------------
// Configuration

String TInfosGenreFichierExterne::GetRepertoireRacine() const {
  return TPath::Make(FRepertoireRacinePrincipal, FSousRepertoireGenre, true);
}

TInfosGenreFichierExterne* TConfigurationFichierExterne::GetInfosGenre(Cardinal AGenre) {
  // A search rather than an indexed access, which would add an empty entry for an unknown genre.
  const auto I = FGenres.find(AGenre);
  return I != FGenres.end() ? I->second.get() : nullptr;
}

TInfosGenreFichierExterne& TConfigurationFichierExterne::AjouterGenre(Cardinal AGenre,
                                                                      const String& ASousRepertoireGenre,
                                                                      const String& ASousRepertoireOriginaux,
                                                                      TypeOptionsGenreFichierExterne AOptions) {
  auto Infos = std::make_unique<TInfosGenreFichierExterne>();
  Infos->FGenre = AGenre;
  // The main root is copied now, so it must be set before the genres are added.
  Infos->FRepertoireRacinePrincipal = FRepertoireRacinePrincipal;
  Infos->FSousRepertoireGenre = ASousRepertoireGenre;
  Infos->FSousRepertoireOriginaux = ASousRepertoireOriginaux;
  Infos->FOptions = AOptions;
  // Adding a genre again destroys its former settings, and pointers obtained earlier from
  // GetInfosGenre no longer hold.
  return *(FGenres[AGenre] = std::move(Infos));
}

// ---------------------------------------------------------------------------------------------
// Result

String TResultatFichierExterne::GetMessage() {
  String Message;
  switch (FCompteRendu) {
    case CRFEX_OK: Message = Texte(SCRFEX_OK); break;
    case CRFEX_FichierInexistant: Message = Texte(SCRFEX_FichierInexistant); break;
    case CRFEX_FichierVerrouille: Message = Texte(SCRFEX_FichierVerrouille); break;
    case CRFEX_FichierDesynchroniseBase: Message = Texte(SCRFEX_FichierDesynchroniseBase); break;
    case CRFEX_ErreurCopieFlux: Message = Texte(SCRFEX_ErreurCopieFlux); break;
    case CRFEX_ArticleInexistant: Message = Texte(SCRFEX_ArticleInexistant); break;
    case CRFEX_ErreurCreationRepertoire: Message = Texte(SCRFEX_ErreurCreationRepertoire); break;
    case CRFEX_ErreurRenommageFichierPhysique: Message = Texte(SCRFEX_ErreurRenommageFichierPhysique); break;
    case CRFEX_ErreurSuppressionFichierPhysique: Message = Texte(SCRFEX_ErreurSuppressionFichierPhysique); break;
    default: Message = Texte(SCRFEX_ErreurIndetermine); break;
  }
  // With the complement a.txt, the message is followed by (a.txt); without one it stands alone.
  return FComplement.empty() ? Message : Format(u"%s (%s)", {Message, FComplement});
}

void TResultatFichierExterne::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TResultat::Serialiser(AFormatter, AFormat);
  // The code, then the complement: Deserialiser reads them in this order.
  AFormatter->EcrireLongInt(static_cast<LongInt>(FCompteRendu));
  AFormatter->EcrireChaine(FComplement);
}

void TResultatFichierExterne::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TResultat::Deserialiser(AFormatter, AFormat);
  LongInt Code = 0;
  if (AFormatter->LireLongInt(Code) < 0 || AFormatter->LireChaine(FComplement) < 0)
    throw EReadError(Texte(SErreurLectureFlux));
  // Only the low byte counts, so 256 is read as 0. A byte above the last known code becomes the
  // undetermined error instead of an invalid enumeration value.
  const Byte Octet = static_cast<Byte>(Code & 0xFF);
  FCompteRendu = Octet <= CRFEX_ErreurSuppressionFichierPhysique ? static_cast<TypeCompteRenduActionFichierExterne>(Octet)
                                                                  : CRFEX_ErreurIndetermine;
}

// Never returns. The callers rely on it: they go on after the call as if the tested condition
// could no longer hold.
void TResultatFichierExterne::LeverErreur(TypeCompteRenduActionFichierExterne ACompteRendu, const String& AComplement) {
  Creer<TResultatFichierExterne>(ACompteRendu, AComplement)->Lever();
  __builtin_unreachable();  // Lever is [[noreturn]], but GCC does not see it through the reference
}

void TResultatFichierExterne::DeclarerClasse() { DeclarerMetaInfoClasse<TResultatFichierExterne>(); }

// ---------------------------------------------------------------------------------------------
// Table

namespace {

// The file's MD5 as 32 upper-case digits.
String EmpreinteHexa(const TMemoryStream& AFlux) {
  TypeEmpreinteMD5 Empreinte{};
  CalculerMD5(AFlux.Memory(), AFlux.Octets().size(), Empreinte);
  return EmpreinteMD5VersHexa(Empreinte);
}

// Case is ignored, so a stored print in lower-case digits still matches the upper-case one
// computed here.
bool MemeEmpreinte(const String& AHexa, const String& AStockee) {
  return detail::MajusculesNom(AHexa) == detail::MajusculesNom(AStockee);
}

// The whole file; EFOpenError when it cannot be opened for reading.
void LireFichier(const String& ANom, TMemoryStream& AFlux) {
  TFileStream Fichier(ANom, fmOpenRead | fmShareDenyWrite);
  const Int64 Taille = Fichier.GetSize();
  AFlux.Reserver(static_cast<size_t>(Taille));
  // An empty file skips the copy, and a copy shorter than the size first read is a read error.
  if (Taille > 0 && AFlux.CopyFrom(Fichier, Taille) != Taille) throw EReadError(Texte(SErreurLectureFlux));
}

bool ExisteSurDisque(const String& ANom, Int64* ATaille = nullptr) {
  // The error code keeps the file system calls from throwing: a path that cannot be examined, like
  // a directory, counts as no file, and an unreadable size is given as -1.
  std::error_code Erreur;
  const fs::path P = detail::CheminSysteme(ANom);
  if (!fs::is_regular_file(P, Erreur)) return false;
  if (ATaille) {
    const auto Taille = fs::file_size(P, Erreur);
    *ATaille = Erreur ? -1 : static_cast<Int64>(Taille);
  }
  return true;
}

}  // namespace

void TXiFichierExterne::SetInstanciateurConfiguration(TRef<IInstanciateurConfigurationFichierExterne> AInstanciateur) {
  FInstanciateurConfiguration = std::move(AInstanciateur);
  // Dropped so that the next GetConfiguration builds one from the new factory.
  FConfiguration = nullptr;
}

TRef<IConfigurationFichierExterne> TXiFichierExterne::GetConfiguration() {
  // Built at first need, then kept. Without a factory it stays null, and the directory getters
  // then answer with an empty string.
  if (!FConfiguration && FInstanciateurConfiguration) FConfiguration = FInstanciateurConfiguration->Instancier();
  return FConfiguration;
}

void TXiFichierExterne::SetCheminBase(const String& ANomFichierBase) {
  // Forces a new configuration for the new base. GetConfiguration alone does not call Initialiser,
  // so the factory must be given before the base's path.
  FConfiguration = nullptr;
  if (const TRef<IConfigurationFichierExterne> Configuration = GetConfiguration())
    Configuration->Initialiser(ANomFichierBase);
}

String TXiFichierExterne::GetRepertoireRacinePrincipal() {
  const TRef<IConfigurationFichierExterne> Configuration = GetConfiguration();
  return Configuration ? Configuration->GetRepertoireRacinePrincipal() : String();
}

// The pointer belongs to the configuration: do not keep it past a change of factory or base path.
TInfosGenreFichierExterne* TXiFichierExterne::InfosGenre(Cardinal AGenre) {
  const TRef<IConfigurationFichierExterne> Configuration = GetConfiguration();
  return Configuration ? Configuration->GetInfosGenre(AGenre) : nullptr;
}

String TXiFichierExterne::GetRepertoireRacineDeGenre(Cardinal AGenre) {
  const TInfosGenreFichierExterne* Infos = InfosGenre(AGenre);
  return Infos ? Infos->GetRepertoireRacine() : String();
}

String TXiFichierExterne::GetSousRepertoireDeGenre(Cardinal AGenre) {
  const TInfosGenreFichierExterne* Infos = InfosGenre(AGenre);
  return Infos ? Infos->FSousRepertoireGenre : String();
}

String TXiFichierExterne::GetSousRepertoireOriginauxDeGenre(Cardinal AGenre) {
  const TInfosGenreFichierExterne* Infos = InfosGenre(AGenre);
  return Infos ? Infos->FSousRepertoireOriginaux : String();
}

String TXiFichierExterne::GetRepertoireRacinePrincipalDeGenre(Cardinal AGenre) {
  const TInfosGenreFichierExterne* Infos = InfosGenre(AGenre);
  return Infos ? Infos->FRepertoireRacinePrincipal : String();
}

String TXiFichierExterne::GetRepertoireOriginauxDeGenre(Cardinal AGenre) {
  const TInfosGenreFichierExterne* Infos = InfosGenre(AGenre);
  // The originals' directory hangs from the main root, not from the genre's own directory: root R,
  // genre G and originals O give O under R, not under G.
  return Infos ? TPath::Make(Infos->FRepertoireRacinePrincipal, Infos->FSousRepertoireOriginaux, true) : String();
}

void TXiFichierExterne::NumerosFichiersDeGenre(Cardinal AGenre, TCardinalDynArray& AListe) const {
  AListe = ListeNumerosDeChamp(FIndexGenreChemin, &TypeFichierExterne::Genre, AGenre);
}

String TXiFichierExterne::GetCheminComplet(Cardinal ANumero) {
  TypeFichierExterne L{};
  if (!LireArticle(ANumero, L)) return {};
  // An unknown article gives an empty string, as does a path leading out of the genre's root;
  // ChargerOuOuvrir and VerifierFichier both take it as no file.
  return CheminContenuDansRacine(GetRepertoireRacineDeGenre(L.Genre), L.CheminRelatif);
}

String TXiFichierExterne::GetChemin(Cardinal ANumero, bool AAvecSousRepertoireGenre) {
  TypeFichierExterne L{};
  if (!LireArticle(ANumero, L)) return {};
  return AAvecSousRepertoireGenre ? TPath::Make(GetSousRepertoireDeGenre(L.Genre), L.CheminRelatif) : L.CheminRelatif;
}

String TXiFichierExterne::GetNomFichier(Cardinal ANumero) const {
  TypeFichierExterne L{};
  if (!LireArticle(ANumero, L)) return {};
  // The name follows the last backslash or colon: a\b.txt gives b.txt, and a path with neither is
  // returned whole.
  const size_t Position = L.CheminRelatif.find_last_of(u"\\:");
  return Position == String::npos ? L.CheminRelatif : L.CheminRelatif.substr(Position + 1);
}

bool TXiFichierExterne::ExisteFichier(Cardinal AGenre, const String& ACheminRelatif) const {
  TypeFichierExterne LCle{};
  // InitialiserContenu is not const, hence the cast; it is given only the local key.
  const_cast<TXiFichierExterne*>(this)->InitialiserContenu(LCle);
  LCle.Genre = AGenre;
  LCle.CheminRelatif = ACheminRelatif;
  return NumeroDeCle(FIndexGenreChemin, LCle) != 0;
}

bool TXiFichierExterne::EstDifferent(Cardinal ANumero, const TypeFichierExterne& AFichier) const {
  TypeFichierExterne L{};
  // An article that cannot be read counts as different.
  if (!LireArticle(ANumero, L)) return true;
  if (AFichier.Taille == L.Taille && AFichier.Checksum == L.Checksum) return false;
  // A size of 0 or an empty checksum describes no content, so it is not reported as a difference:
  // 0 bytes against 10 recorded gives false.
  return AFichier.Taille > 0 && !AFichier.Checksum.empty();
}

void TXiFichierExterne::ChargerFichier(Cardinal ANumero, std::unique_ptr<TFluxSerialisable>& AFlux) {
  // Emptied first, so that after a failure the caller holds no earlier content.
  AFlux.reset();
  std::unique_ptr<TFileStream> Fichier;
  ChargerOuOuvrir(ANumero, &AFlux, Fichier);
}

void TXiFichierExterne::OuvrirFichier(Cardinal ANumero, std::unique_ptr<TFileStream>& AFichier) {
  AFichier.reset();
  ChargerOuOuvrir(ANumero, nullptr, AFichier);
}

// With AFlux the file is read into memory and AFichier is left alone; with null, AFichier receives
// the open file. Either is set only once every check has passed.
void TXiFichierExterne::ChargerOuOuvrir(Cardinal ANumero, std::unique_ptr<TFluxSerialisable>* AFlux,
                                        std::unique_ptr<TFileStream>& AFichier) {
  TypeFichierExterne L{};
  if (!LireArticle(ANumero, L)) TResultatFichierExterne::LeverErreur(CRFEX_ArticleInexistant);
  try {
    const String Nom = GetCheminComplet(ANumero);
    Int64 Taille = -1;
    // A path out of its root designates no file.
    if (Nom.empty() || !ExisteSurDisque(Nom, &Taille)) TResultatFichierExterne::LeverErreur(CRFEX_FichierInexistant);
    // Comparing sizes first spares reading and hashing a file already known to differ.
    if (Taille != L.Taille) TResultatFichierExterne::LeverErreur(CRFEX_FichierDesynchroniseBase);
    auto Flux = std::make_unique<TFluxSerialisable>();
    std::unique_ptr<TFileStream> Fichier;
    String Empreinte;
    try {
      if (AFlux) {
        LireFichier(Nom, *Flux);
        Empreinte = EmpreinteHexa(*Flux);
      } else {
        // The print is computed through the very stream handed over, not through a second opening
        // of the path.
        Fichier = std::make_unique<TFileStream>(Nom, fmOpenRead | fmShareDenyWrite);
        TypeEmpreinteMD5 E{};
        CalculerMD5Flux(*Fichier, E);
        Empreinte = EmpreinteMD5VersHexa(E);
      }
    } catch (const EFOpenError&) {
      // The file was there a moment ago: if it still is, the failure to open is put down to
      // another process holding it, otherwise it has gone missing.
      TResultatFichierExterne::LeverErreur(ExisteSurDisque(Nom) ? CRFEX_FichierVerrouille : CRFEX_FichierInexistant);
    } catch (const EStreamError&) {
      TResultatFichierExterne::LeverErreur(CRFEX_ErreurCopieFlux);
    }
    const Int64 Lue = AFlux ? Flux->GetSize() : Fichier->GetSize();
    // The size is tested again because the file may have changed between the first test and the
    // opening.
    if (Lue != L.Taille || !MemeEmpreinte(Empreinte, L.Checksum))
      TResultatFichierExterne::LeverErreur(CRFEX_FichierDesynchroniseBase);
    if (AFlux) {
      // Reading left the position after the data; the caller receives the stream at its start.
      Flux->SetPosition(0);
      *AFlux = std::move(Flux);
    } else {
      Fichier->SetPosition(0);
      AFichier = std::move(Fichier);
    }
  } catch (EResultat& E) {
    // Results already carrying one of this table's codes pass unchanged; other results and
    // exceptions become the undetermined error, so callers deal with one kind of result.
    if (Supports<IResultatFichierExterne>(E.GetResultat())) throw;
    TResultatFichierExterne::LeverErreur(CRFEX_ErreurIndetermine);
  } catch (const std::exception&) {
    TResultatFichierExterne::LeverErreur(CRFEX_ErreurIndetermine);
  }
}

// The return value says whether the check could be carried out, AConforme whether the file
// matches. A missing file is a completed check with AConforme false. When reading fails the result
// is false and AConforme is still true, so it means something only after a true result.
bool TXiFichierExterne::VerifierFichier(Cardinal ANumero, bool& AConforme) {
  const String Nom = GetCheminComplet(ANumero);
  AConforme = !Nom.empty() && ExisteSurDisque(Nom);
  if (!AConforme) return true;
  // An unknown number has an empty path and has already returned above.
  const TypeFichierExterne L = Lire(ANumero);
  try {
    TMemoryStream Flux;
    LireFichier(Nom, Flux);
    if (Flux.GetSize() != L.Taille || !MemeEmpreinte(EmpreinteHexa(Flux), L.Checksum)) AConforme = false;
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

String TXiFichierExterne::CheminRelatifDe(const String& ACheminComplet, const String& ARepertoireRacine) {
  // The trailing delimiter keeps the root C:\Docs from matching C:\Docs2\a.txt.
  const String Racine = detail::NormaliserDelimiteurs(IncludeTrailingPathDelimiter(ARepertoireRacine));
  // An empty root, a path no longer than the root, or one outside it gives an empty string.
  if (ARepertoireRacine.empty() || ACheminComplet.size() <= Racine.size() ||
      detail::NormaliserDelimiteurs(ACheminComplet).compare(0, Racine.size(), Racine) != 0)
    return {};
  // Cut from the path as given, the normalised form serving only to compare: under C:\Docs,
  // C:\Docs\a\b.txt gives a\b.txt.
  return ACheminComplet.substr(Racine.size());
}

String TXiFichierExterne::Empreinte(const TMemoryStream& AFlux) { return EmpreinteHexa(AFlux); }

}  // namespace qv
