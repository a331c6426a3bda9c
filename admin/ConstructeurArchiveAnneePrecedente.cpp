/*
 * Converts a base, read from a stream or a file, into a small zip, and reads or checks such zips.
 * The three public builders differ in how they load the base and whether they want dates;
 * ConstruireArchive does the rest, from reserving a base number to writing the archive. Its
 * writing drops the leading size of the stream form, and LireBaseEntreeAnneePrecedente puts it
 * back before reading. The current base number is state shared with the rest of the program, so it
 * is pushed before the work and popped after it.
 */
#include "admin/ConstructeurArchiveAnneePrecedente.h"

#include "admin/ImplGestionnaireTransfertFluxServeur.h"
#include "admin/LecteurZip.h"
#include "core/base/AuFinal.h"
#include "core/config/Xml.h"
#include "core/serial/BinaryFormatter.h"
#include "store/ExceptionsNet.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "store/NetFormatter.h"

namespace qv {

namespace {

// Shared by the writing and the reading of a base, so that both sides agree on the sized form
// whose first 4 bytes are removed and restored.
std::unique_ptr<TBinaryFormatter> FormatterAvecTailles(TStream* AFlux) {
  return TClasseFormatterBinaire::DeBinaryFormatterWithSize().CreerFormatter(AFlux, &TEncoding::UTF8(), false);
}

// Keeps the underlying error inside the exception, under the one message used for an unreadable
// base.
[[noreturn]] void Illisible(const TRef<IErreur>& AErreur) {
  throw EExceptionLectureStream(AErreur, Texte(SBaseAnneePrecedenteIllisible));
}

// AOuvrir loads the base given; then the dates, the version, the stream and the archive.
void ConstruireArchive(TStream* AFluxArchive, IInstanciateurBase* AInstanciateurBase, IInfosAnneeScolaire* AInfosAnneeScolaire,
                TDateTime* ADateDebut, TDateTime* ADateFin, const std::function<void(TNetBase&)>& AOuvrir) {
  EmpilerBaseCourante();
  const Integer Rang = GetRangLibreNetBase();
  // Runs on every exit, in an order that matters: the base is closed if it was loaded, then its
  // number is released, then the caller's current base comes back.
  TAuFinal Fin([Rang] {
    if (TNetBase* Base = GetNetBaseParNumero(Rang); Base && Base->EstChargee()) Base->Fermer(false, 0, nullptr, 0);
    LibererNetBase(Rang);
    DepilerBaseCourante();
  });
  SetNumeroBaseCourante(Rang);
  // Without an instantiator of its own, the list's (the auxiliary bases' at the server).
  TNetBase* Base = GetListeBases().GetNetBase(Rang, AInstanciateurBase ? AInstanciateurBase : GetListeBases().InstanciateurBase().get());
  if (!Base) throw Exception(Texte(SBaseAnneePrecedenteIllisible));
  AOuvrir(*Base);
  if (AInfosAnneeScolaire && ADateDebut && ADateFin)
    AInfosAnneeScolaire->GetDatesAnneeScolaire(Base->GetBaseXi(), *ADateDebut, *ADateFin);
  // Checked once the base is loaded, since its file list and obsolete files are asked of the base
  // itself. The archive has a single entry for it, so a base of several files is refused.
  if (!BaseTientDansUnFichier(*Base)) throw Exception(Texte(SBaseAnneePrecedenteMonoFichier));
  // Done before Ecrire, so the base is written under the program's version and not the one it was
  // opened with.
  Base->SetVersion(Base->GetVersionProgramme(), false);
  TMemoryStream Ecrite;
  {
    const std::unique_ptr<TBinaryFormatter> Formatter = FormatterAvecTailles(&Ecrite);
    TRef<IErreur> Erreur;
    Base->Ecrire(Formatter.get(), nullptr, Erreur);
    if (Erreur) throw EExceptionEcritureFichier(Erreur, Texte(SBaseAnneePrecedenteIllisible));
  }
  // Guards the subtraction below: with fewer than 4 bytes the length would go negative and become
  // huge as a size_t.
  if (Ecrite.GetSize() < 4) throw Exception(Texte(SBaseAnneePrecedenteIllisible));
  // Skips the size prefix: 1004 bytes written give an entry of 1000.
  std::string Octets(reinterpret_cast<const char*>(Ecrite.Memory()) + 4, static_cast<size_t>(Ecrite.GetSize() - 4));
  // The output is emptied only now, so a failure to load or write the base leaves its earlier
  // content untouched.
  AFluxArchive->SetSize(0);
  AFluxArchive->SetPosition(0);
  TConstructeurArchiveAnneePrecedente Constructeur;
  Constructeur.AjouterEmplacement(std::make_unique<TEmplacementAArchiver_FluxMemoire>(
      CNoeudBaseAnneePrecedente, CEntreeBaseAnneePrecedente, std::move(Octets)));
  Constructeur.LancerConstruction(AFluxArchive);
}

}  // namespace

void LireBaseEntreeAnneePrecedente(TNetBase& ABase, TStream* AFluxBase, IProgression* AProgression) {
  const Int64 Taille = AFluxBase->GetSize() - AFluxBase->GetPosition();
  // The 4 bytes held back are for the prefix, so the rebuilt stream stays within
  // CTailleMaxFluxRecu. An empty remainder is refused too.
  if (Taille <= 0 || Taille > TypeLimitesTransfertsFlux::CTailleMaxFluxRecu - 4)
    throw Exception(Texte(SBaseAnneePrecedenteIllisible));
  TMemoryStream Flux;
  const LongInt Longueur = static_cast<LongInt>(Taille);
  // The size counts the base's bytes and not itself: 1000 bytes left in AFluxBase give a prefix of
  // 1000 and a stream of 1004.
  Flux.WriteBuffer(&Longueur, 4);
  Flux.CopyFrom(*AFluxBase, Taille);
  // The formatter must start on the prefix, not at the end where the copy left the position.
  Flux.SetPosition(0);
  const std::unique_ptr<TBinaryFormatter> Formatter = FormatterAvecTailles(&Flux);
  TRef<IErreur> Erreur;
  ABase.LireDepuisFlux(Formatter.get(), AProgression, Erreur);
  if (Erreur) Illisible(Erreur);
}

void TConstructeurArchiveAnneePrecedente::ConstruireDepuisStream(TStream* AFluxArchive, TStream* AFluxBase,
                                                                 IInfosAnneeScolaire* AInfosAnneeScolaire,
                                                                 IInstanciateurBase* AInstanciateurBase,
                                                                 IProgression* AProgression, TDateTime& ADateDebut,
                                                                 TDateTime& ADateFin) {
  // Cleared first, so the dates stay 0 when the build fails or no AInfosAnneeScolaire is given.
  ADateDebut = ADateFin = 0;
  ConstruireArchive(AFluxArchive, AInstanciateurBase, AInfosAnneeScolaire, &ADateDebut, &ADateFin,
             [&](TNetBase& ABase) { LireBaseEntreeAnneePrecedente(ABase, AFluxBase, AProgression); });
}

void TConstructeurArchiveAnneePrecedente::ConstruireDepuisFichier(TStream* AFluxArchive, const String& AFichier,
                                                                  IInfosAnneeScolaire* AInfosAnneeScolaire,
                                                                  IInstanciateurBase* AInstanciateurBase,
                                                                  IProgression*, TDateTime& ADateDebut,
                                                                  TDateTime& ADateFin) {
  ADateDebut = ADateFin = 0;
  ConstruireArchive(AFluxArchive, AInstanciateurBase, AInfosAnneeScolaire, &ADateDebut, &ADateFin, [&](TNetBase& ABase) {
    TRef<IErreur> Erreur;
    ABase.Ouvrir(AFichier, {GOF_LectureSeule}, Erreur);
    // Unlike the stream reading, which refuses on any reported object, this lets through one that
    // does not call itself an error.
    if (Erreur && Erreur->EstErreur()) Illisible(Erreur);
  });
}

void TConstructeurArchiveAnneePrecedente::ConstruirePourConversion(TStream* AFluxArchive, TStream* AFluxBase,
                                                                   IInstanciateurBase* AInstanciateurBase,
                                                                   IProgression* AProgression) {
  // The null dates make ConstruireArchive skip the school-year lookup.
  ConstruireArchive(AFluxArchive, AInstanciateurBase, nullptr, nullptr, nullptr,
             [&](TNetBase& ABase) { LireBaseEntreeAnneePrecedente(ABase, AFluxBase, AProgression); });
}

void TExtracteurArchiveAnneePrecedente::ExtraitFluxBase(const String& ANomArchive, TStream* AFluxBase) {
  TExtracteurArchiveAnneePrecedente Extracteur;
  Extracteur.FLimites = LimitesArchiveAnneePrecedente();
  auto Flux = std::make_unique<TEmplacementAArchiver_FluxMemoire>(CNoeudBaseAnneePrecedente, String(), std::string());
  // Kept because ownership moves to the extractor on the next line; it stays valid while
  // Extracteur lives, which covers the copy below.
  TEmplacementAArchiver_FluxMemoire* Emplacement = Flux.get();
  Extracteur.AjouterEmplacement(std::move(Flux));
  Extracteur.Extraire(ANomArchive, false);
  if (!Emplacement->FOctetsExtraits.empty())
    AFluxBase->WriteBuffer(Emplacement->FOctetsExtraits.data(), static_cast<Int64>(Emplacement->FOctetsExtraits.size()));
}

bool BaseTientDansUnFichier(const TNetBase& ABase) {
  const std::vector<String>* Obsoletes = ABase.FichiersObsoletes();
  // A null list of obsolete files counts as none.
  return ABase.NombreFichiers() == 1 && (!Obsoletes || Obsoletes->empty());
}

TLimitesArchiveZip LimitesArchiveAnneePrecedente() {
  TLimitesArchiveZip Limites;
  // One entry for the base and one for the table of contents.
  Limites.FMaxEntrees = 2;
  Limites.FMaxOctetsEntree = TypeLimitesTransfertsFlux::CTailleMaxFluxRecu;
  Limites.FMaxOctetsTotal = TypeLimitesTransfertsFlux::CTailleMaxFluxRecu;
  return Limites;
}

// Works from the outside in: the zip within its limits, the table of contents, its root, then the
// location and its entry. Failures thrown by the zip or XML reading end in the same message as the
// explicit refusals.
void VerifierArchiveAnneePrecedente(const std::string& AOctets, const TLimitesArchiveZip& ALimites) {
  const auto Refuser = [] { throw Exception(Texte(SArchiveAnneePrecedenteInvalide)); };
  try {
    TArchiveZipLue Archive;
    Archive.OuvrirOctets(AOctets, ALimites);
    const TEntreeZipLue* Descriptif = Archive.Chercher(CNomDescriptifArchive);
    // The declared size is tested before Lire, so an oversized document is refused without being
    // read.
    if (!Descriptif || Descriptif->Taille <= 0 || Descriptif->Taille > static_cast<Int64>(CTailleMaxDocumentXml)) Refuser();
    const TDocumentXml Document = TDocumentXml::Analyser(Archive.Lire(*Descriptif));
    const TNoeudXml Racine = Document.Racine();
    if (Racine.EstNul() || Racine.Nom() != u"InfosArchive") Refuser();
    String Emplacement;
    Integer Nombre = 0;
    // Children of other names are ignored; two "Base" elements give a count of 2 and are refused
    // below.
    for (const TNoeudXml& E : Racine.Enfants())
      if (E.EstElement() && E.Nom() == CNoeudBaseAnneePrecedente) {
        ++Nombre;
        Emplacement = E.Attribut(u"Emplacement");
      }
    // The location's pattern must match exactly one entry: none would leave no base to extract,
    // and two would leave the choice open.
    if (Nombre != 1 || Emplacement.empty() || Archive.Correspondant(Emplacement).size() != 1) Refuser();
  } catch (const std::exception&) {
    Refuser();
  }
}

}  // namespace qv
