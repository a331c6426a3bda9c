#include "store/NetDatabaseFormatter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/base/FluxMemoireExact.h"
#include "core/base/OctetsLE.h"
#include "core/base/RessourcesFlux.h"
#include "store/CommandeModificationArticle.h"
#include "store/NetBase.h"
#include "store/NetFichierParametres.h"
#include "store/SerialisationNetTypee.h"
#include "store/SqueletteNetFichier.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetDatabaseFormatter, TNetFormatter)

namespace {

// Switches the formatter's exceptions off for a scope.
class TSansExceptions {
 public:
  explicit TSansExceptions(IFormatterTypesSimples* AFormatter)
      : FFormatter(AFormatter), FAvant(AFormatter->GetAvecExceptions()) {
    FFormatter->SetAvecExceptions(false);
  }
  ~TSansExceptions() { FFormatter->SetAvecExceptions(FAvant); }
  TSansExceptions(const TSansExceptions&) = delete;
  TSansExceptions& operator=(const TSansExceptions&) = delete;

 private:
  IFormatterTypesSimples* FFormatter;
  bool FAvant;
};

// Whether the bytes at AMemoire's position are AOctets (not empty); passed over when they are.
bool PasserOctetsEnMemoire(TMemoryStream& AMemoire, std::string_view AOctets) {
  const Byte* Ici = AOctets.empty() ? nullptr : AMemoire.VoirEnMemoire(AOctets.size());
  if (!Ici || std::memcmp(Ici, AOctets.data(), AOctets.size()) != 0) return false;
  AMemoire.PrendreEnMemoire(AOctets.size());
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Headers

TypeNetVersion TypeNetVersion::DepuisVersion(const TypeVersion& AVersion) {
  const TypeVersion Quatre = TronquerVersion(AVersion, 4);
  TypeNetVersion R;
  R.NomApplication = AVersion.NomApplication;
  R.NoVersion = Quatre.Numeros[0];
  R.NoSousVersion = Quatre.Numeros[1];
  R.NoRelease = Quatre.Numeros[2];
  R.NoSousRelease = Quatre.Numeros[3];
  return R;
}

void TypeNetVersion::EcrireOctets(Byte* ADestination) const {
  NomApplication.EcrireOctets(ADestination);
  EcrireCardinalLE(ADestination + 256, NoVersion);
  EcrireCardinalLE(ADestination + 260, NoSousVersion);
  EcrireCardinalLE(ADestination + 264, NoRelease);
  EcrireCardinalLE(ADestination + 268, NoSousRelease);
}

void TypeNetVersion::LireOctets(const Byte* ASource) {
  NomApplication.LireOctets(ASource);
  NoVersion = LireCardinalLE(ASource + 256);
  NoSousVersion = LireCardinalLE(ASource + 260);
  NoRelease = LireCardinalLE(ASource + 264);
  NoSousRelease = LireCardinalLE(ASource + 268);
}

TypeVersion TypeNetVersion::EnVersion() const {
  return CreerVersion({static_cast<Byte>(NoVersion), static_cast<Byte>(NoSousVersion), static_cast<Byte>(NoRelease),
                       static_cast<Byte>(NoSousRelease)},
                      NomApplication.TexteBorne());
}

void TypeEnteteNetFichier::EcrireOctets(Byte* ADestination) const {
  EcrireWordLE(ADestination, Signature);
  ADestination[2] = VersionFichier;
  ADestination[3] = SousVersionFichier;
  VersionBase.EcrireOctets(ADestination + 4);
}

void TypeEnteteNetFichier::LireOctets(const Byte* ASource) {
  Signature = LireWordLE(ASource);
  VersionFichier = ASource[2];
  SousVersionFichier = ASource[3];
  VersionBase.LireOctets(ASource + 4);
}

void TypeEnteteNetBase::EcrireOctets(Byte* ADestination) const {
  EcrireCardinalLE(ADestination, static_cast<Cardinal>(NombreNetDonnees));
  IdentifiantBase.EcrireOctets(ADestination + 4);
}

void TypeEnteteNetBase::LireOctets(const Byte* ASource) {
  NombreNetDonnees = static_cast<Integer>(LireCardinalLE(ASource));
  IdentifiantBase.LireOctets(ASource + 4);
}

// ---------------------------------------------------------------------------------------------
// Class reference

namespace {
class TClasseNetDatabaseFormatterPropre final : public TClasseNetDatabaseFormatter {};
}  // namespace

const TClasseNetDatabaseFormatter& TClasseNetDatabaseFormatter::Instance() {
  static const TClasseNetDatabaseFormatter& LInstance = *new TClasseNetDatabaseFormatterPropre;
  return LInstance;
}

std::unique_ptr<TNetFormatter> TClasseNetDatabaseFormatter::Creer(INetFichier* AFichier, TStream* AFlux,
                                                                  bool ALibererFlux) const {
  return std::unique_ptr<TNetFormatter>(Construire<TNetDatabaseFormatter>(*this, AFichier, AFlux, ALibererFlux));
}

bool TClasseNetDatabaseFormatter::EstFormatGere(Word ASignature, const String&, TBinaryFormatter*) const {
  return ASignature == GetSignature();
}

const TCustomFormatSerialisation* TClasseNetDatabaseFormatter::GetClasseFormatCommandes() const {
  return &TFSFichierCommandes::Instance();
}

// ---------------------------------------------------------------------------------------------
// Formatter

TNetDatabaseFormatter::TNetDatabaseFormatter(const TClasseNetDatabaseFormatter& AClasse, INetFichier* AFichier,
                                             TStream* AFlux, bool ALibererFlux)
    : TNetFormatter(AClasse, AFichier, AFlux, ALibererFlux), FClasseDatabase(&AClasse) {}

String TNetDatabaseFormatter::NomFichier() { return GetFichier() ? GetFichier()->GetNomComplet() : String(); }

bool TNetDatabaseFormatter::LireOctets(void* ATampon, Integer ANombre) {
  return GetFlux()->Read(ATampon, ANombre) == ANombre;
}

bool TNetDatabaseFormatter::MarqueurSuivant(TMarqueur AMarqueur) {
  static constexpr StringView CMarqueurs[mqNombre] = {MarqueurParametres, MarqueurDonnee, MarqueurCommande};
  const StringView Attendu = CMarqueurs[AMarqueur];
  // The usual case, a marker in memory, compared as bytes; anything else read as a string.
  if (const TEncoding* Encodage = GetEncodage(); Encodage != FEncodageMarqueurs) {
    FEncodageMarqueurs = Encodage;
    for (std::string& Octets : FOctetsMarqueurs) Octets.clear();
  }
  std::string& Octets = FOctetsMarqueurs[AMarqueur];
  if (Octets.empty()) FEncodageMarqueurs->VersOctets(Attendu, Octets);
  if (PasserChaineEgale(Octets)) return true;
  String Marqueur;
  Integer Resultat = -1;
  try {
    TSansExceptions Sans(this);
    Resultat = LireChaine(Marqueur);
  } catch (const std::exception&) {
    Resultat = -1;
  }
  return Resultat >= 0 && Marqueur == Attendu;
}

Integer TNetDatabaseFormatter::LireTailleSection() {
  Byte Octets[4];
  if (!LireOctets(Octets, 4)) return -1;
  const auto Taille = static_cast<Integer>(LireCardinalLE(Octets));
  if (Taille < 0 || Taille > Reste()) return -1;
  return Taille;
}

Int64 TNetDatabaseFormatter::ReserverTaille() {
  const Int64 Position = GetFlux()->GetPosition();
  const Byte Zero[4] = {0, 0, 0, 0};
  if (Position < 0 || GetFlux()->Write(Zero, 4) != 4) throw EExceptionEcritureFichier(Texte(SErreurEcritureFlux));
  return Position;
}

void TNetDatabaseFormatter::EcrireTaille(Int64 APosition) {
  TStream* Flux = GetFlux();
  const Int64 Fin = Flux->GetPosition();
  const Int64 Taille = Fin - APosition - 4;
  if (Fin < 0 || Taille < 0 || Taille > std::numeric_limits<Integer>::max())
    throw EExceptionEcritureFichier(Texte(SErreurEcritureFlux));
  Byte Octets[4];
  EcrireCardinalLE(Octets, static_cast<Cardinal>(Taille));
  if (Flux->Seek(APosition, TSeekOrigin::soBeginning) != APosition || Flux->Write(Octets, 4) != 4 ||
      Flux->Seek(Fin, TSeekOrigin::soBeginning) != Fin)
    throw EExceptionEcritureFichier(Texte(SErreurEcritureFlux));
}

// ---------------------------------------------------------------------------------------------
// Writing

void TNetDatabaseFormatter::EcrireEntete(TRef<IErreur>& AErreur) {
  AErreur.Vider();
  TNetBase* Base = GetFichier()->GetNetBase();
  FEnteteFichier = TypeEnteteNetFichier{};
  FEnteteFichier.Signature = FClasseDatabase->GetSignature();
  FEnteteFichier.VersionFichier = 1;
  FEnteteFichier.SousVersionFichier = 1;
  FEnteteFichier.VersionBase = TypeNetVersion::DepuisVersion(Base->GetVersionProgramme());
  std::array<Byte, TypeEnteteNetFichier::Taille> Octets{};
  FEnteteFichier.EcrireOctets(Octets.data());
  if (GetFlux()->Write(Octets.data(), TypeEnteteNetFichier::Taille) != TypeEnteteNetFichier::Taille)
    throw EExceptionEcritureFichier(Texte(SErreurEcritureFlux));

  if (AvecEnteteNetBase()) {
    FEnteteBase = TypeEnteteNetBase{};
    FEnteteBase.NombreNetDonnees = Base->NombreNetDonnees();
    const std::string Identifiant = StringVersAnsi(Base->GetIdentifiant());
    FEnteteBase.IdentifiantBase.AffecterOctets(
        std::string_view(Identifiant).substr(0, TypeEnteteNetBase::LongueurIdentifiant));
    std::array<Byte, TypeEnteteNetBase::Taille> OctetsBase{};
    FEnteteBase.EcrireOctets(OctetsBase.data());
    if (GetFlux()->Write(OctetsBase.data(), TypeEnteteNetBase::Taille) != TypeEnteteNetBase::Taille)
      throw EExceptionEcritureFichier(Texte(SErreurEcritureFlux));
  }

  if (TRef<INetFichierParametres> Parametres = Supports<INetFichierParametres>(GetFichier())) {
    try {
      EcrireChaine(MarqueurParametres);
    } catch (const EStreamError&) {
      throw EExceptionEcritureFichier(Texte(SErreurEcritureFlux));
    }
    const Int64 Position = ReserverTaille();
    Parametres->EcrireParametres(this);
    EcrireTaille(Position);
  }
}

void TNetDatabaseFormatter::EcrireNetDonnee(TCustomNetDonnee* ANetDonnee, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  try {
    EcrireChaine(MarqueurDonnee);
    EcrireChaine(ANetDonnee->GetNom());
    EcrireChaine(ANetDonnee->ClasseObjet().NomClasse());
  } catch (const EStreamError&) {
    throw EExceptionEcritureFichier(Texte(SErreurEcritureFlux));
  }
  const Int64 Position = ReserverTaille();
  try {
    TFSComplet::Instance().Serialiser(static_cast<INetEnvoiPartiel*>(ANetDonnee), this);
  } catch (EExceptionSerializationNetDonnee& E) {
    AErreur = E.GetErreur();
  } catch (...) {
    EcrireTaille(Position);
    throw;
  }
  EcrireTaille(Position);
}

namespace {

// The meta-information a class's meta-information is written under: its alias when it has one.
IMetaInfo* MetaInfoEcrite(IMetaInfo* AMetaInfo, TRef<IMetaInfo>& AAlias) {
  if (TRef<IAvecAliasCommande> AvecAlias = Supports<IAvecAliasCommande>(AMetaInfo))
    if ((AAlias = AvecAlias->GetMetaInfoAlias())) return AAlias.get();
  return AMetaInfo;
}

// What EcrireCommande writes before a command's content, as EcrireChaine and ReserverTaille write
// them one after another: the command marker (AMarqueur, the same at every call), the section's
// size (zeros until the content is written), the name EcrireMetaInfo writes for the command's
// class. Kept by class (a few at a time: a table's article and parameter commands), formatter
// class and encoding for the thread: looked up again only when the meta-information registry is
// a new one.
struct TEnteteCommande {
  const TClasse* Formatter;
  const TClasse* Classe;
  const TEncoding* Encodage;
  uint64_t Generation;
  std::string Octets;
  // Where the section's size lies in Octets.
  size_t DecalageTaille;
};

// A count as the binary formatter writes it before a string or a stream (4 bytes, LE).
void AjouterCompte(std::string& AOctets, size_t ACompte) {
  char Compte[4];
  EcrireCardinalLE(reinterpret_cast<Byte*>(Compte), static_cast<Cardinal>(ACompte));
  AOctets.append(Compte, 4);
}

void AjouterChaineOctets(std::string& AOctets, const TEncoding& AEncodage, StringView ATexte) {
  std::string Texte;
  AEncodage.VersOctets(ATexte, Texte);
  AjouterCompte(AOctets, Texte.size());
  AOctets += Texte;
}

const TEnteteCommande& EnteteCommande(const TClasse& AFormatter, TCommandeModification* ACommande,
                                      const TEncoding* AEncodage, StringView AMarqueur) {
  static constexpr size_t CNomsGardes = 8;
  thread_local std::vector<TEnteteCommande> Entetes;
  const TClasse* Formatter = &AFormatter;
  const TClasse* Classe = &ACommande->ClasseObjet();
  const uint64_t Generation = TSingletonMetaInfo::Generation();
  for (const TEnteteCommande& E : Entetes)
    if (E.Classe == Classe && E.Formatter == Formatter && E.Encodage == AEncodage && E.Generation == Generation)
      return E;
  String Nom;
  {
    TVerrouMetaInfo Verrou;
    const TRef<IMetaInfoClasse> MetaInfo = ACommande->GetMetaInfoClasse();
    TRef<IMetaInfo> Alias;
    IMetaInfo* Ecrite = MetaInfoEcrite(MetaInfo.get(), Alias);
    Nom = Ecrite ? Ecrite->GetNom() : String(u"NIL");
  }
  TEnteteCommande Entete{Formatter, Classe, AEncodage, Generation, {}, 0};
  AjouterChaineOctets(Entete.Octets, *AEncodage, AMarqueur);
  Entete.DecalageTaille = Entete.Octets.size();
  Entete.Octets.append(4, '\0');
  AjouterChaineOctets(Entete.Octets, *AEncodage, Nom);
  std::erase_if(Entetes, [&](const TEnteteCommande& E) {
    return (E.Classe == Classe && E.Formatter == Formatter && E.Encodage == AEncodage) || E.Generation != Generation;
  });
  if (Entetes.size() >= CNomsGardes) Entetes.erase(Entetes.begin());
  Entetes.push_back(std::move(Entete));
  return Entetes.back();
}

// The bytes of ADonnee's name ANom in AEncodage, as the formatter's OctetsNom gives them: a
// commit's commands go from table to table, and the few last datums' names are kept for the
// thread (each checked against the name asked for before it serves).
const std::string& OctetsNomDonnee(const TCustomNetDonnee* ADonnee, const String& ANom, const TEncoding* AEncodage) {
  struct TNomCode {
    const TCustomNetDonnee* Donnee = nullptr;
    const TEncoding* Encodage = nullptr;
    String Nom;
    std::string Octets;
  };
  static constexpr size_t CNomsGardes = 16;
  thread_local std::array<TNomCode, CNomsGardes> Noms;
  thread_local size_t Prochain = 0;
  // Compared as bytes: equal texts are equal code units.
  for (const TNomCode& N : Noms)
    if (N.Donnee == ADonnee && N.Encodage == AEncodage && N.Nom.size() == ANom.size() &&
        std::memcmp(N.Nom.data(), ANom.data(), ANom.size() * sizeof(char16_t)) == 0)
      return N.Octets;
  TNomCode& N = Noms[Prochain];
  Prochain = (Prochain + 1) % CNomsGardes;
  N.Donnee = nullptr;
  AEncodage->VersOctets(ANom, N.Octets);
  N.Nom = ANom;
  N.Encodage = AEncodage;
  N.Donnee = ADonnee;
  return N.Octets;
}

// Writes ACommande after its header AEntete in one transfer to AFormatter's stream, when it is
// an article command of that very class still holding the bytes it encoded and AFormat the
// commands' format: the bytes that format writes through a formatter of plain transfers
// (EcrireFichierCommandes: the datum's name as EcrireChaine writes it, the genre as
// EcrireInteger does, the article's bytes as EcrireFluxAvecTaille does), the section's size
// filled in. AImage: the stream when it is a memory stream of that very class standing at its
// end (a base file's commands are gathered so before their append), nil otherwise. False,
// nothing written, otherwise.
bool EcrireCommandeArticleEnUneFois(TBinaryFormatter& AFormatter, const TCustomFormatSerialisation* AFormat,
                                    const TEnteteCommande& AEntete, TCommandeModification* ACommande,
                                    TMemoryStream* AImage) {
  if (typeid(*ACommande) != typeid(TCommandeModificationArticle) || !AFormatter.TamponsContigus() ||
      AFormat != &TFSFichierCommandes::Instance())
    return false;
  auto* Article = static_cast<TCommandeModificationArticle*>(ACommande);
  const TCommandeModificationArticle::TOctetsPropres Propres = Article->OctetsPropres(AFormatter.GetEncodage());
  if (!Propres) return false;
  const std::string& Nom =
      OctetsNomDonnee(Article->GetNetDonnee(), Article->NomNetDonneeEcrit(), AFormatter.GetEncodage());
  const size_t TailleArticle = Propres.Taille;
  // After the size: the class's name, then the datum's name, the genre and the article.
  const size_t TailleSection =
      AEntete.Octets.size() - AEntete.DecalageTaille - 4 + 4 + Nom.size() + 4 + 4 + TailleArticle;
  if (TailleSection > static_cast<size_t>(std::numeric_limits<Integer>::max())) return false;
  const size_t Longueur = AEntete.Octets.size() + 4 + Nom.size() + 4 + 4 + TailleArticle;
  // A base file's commands are gathered in memory before their append: the section is laid
  // there at once; into any other stream it is built, then written.
  TMemoryStream* Image = AImage;
  thread_local std::string Tampon;
  Byte* Debut;
  if (Image) {
    // Grown as a vector grows, the position after the section.
    const Int64 Avant = Image->TMemoryStream::GetSize();
    const Int64 Apres = Avant + static_cast<Int64>(Longueur);
    Image->TMemoryStream::SetSize(Apres);
    Image->TMemoryStream::Seek(Apres, TSeekOrigin::soBeginning);
    Debut = Image->Memory() + Avant;
  } else {
    Tampon.resize(Longueur);
    Debut = reinterpret_cast<Byte*>(Tampon.data());
  }
  Byte* P = Debut;
  const auto Copier = [&P](const void* ASource, size_t ANombre) {
    if (ANombre == 0) return;
    std::memcpy(P, ASource, ANombre);
    P += ANombre;
  };
  const auto Compter = [&P](size_t ACompte) {
    EcrireCardinalLE(P, static_cast<Cardinal>(ACompte));
    P += 4;
  };
  Copier(AEntete.Octets.data(), AEntete.Octets.size());
  Compter(Nom.size());
  Copier(Nom.data(), Nom.size());
  Compter(Article->Genre());
  Compter(TailleArticle);
  Copier(Propres.Debut, TailleArticle);
  EcrireCardinalLE(Debut + AEntete.DecalageTaille, static_cast<Cardinal>(TailleSection));
  if (!Image && AFormatter.GetFlux()->Write(Debut, static_cast<Int64>(Longueur)) != static_cast<Int64>(Longueur))
    throw EExceptionEcritureFichier(Texte(SErreurEcritureFlux));
  return true;
}

}  // namespace

void TNetDatabaseFormatter::EcrireCommande(TCommandeModification* ACommande, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  try {
    TStream* Flux = GetFlux();
    // A memory stream already at its end (the commands gathered before their append) needs no
    // seek there.
    TMemoryStream* Image = FluxMemoireExact(Flux);
    if (Image && Image->PositionEnMemoire() != Image->TMemoryStream::GetSize()) Image = nullptr;
    const Int64 Debut = Image ? Image->PositionEnMemoire() : Flux->Seek(0, TSeekOrigin::soEnd);
    const TEnteteCommande& Entete = EnteteCommande(ClasseObjet(), ACommande, GetEncodage(), MarqueurCommande);
    if (Debut >= 0 &&
        EcrireCommandeArticleEnUneFois(*this, FClasseDatabase->GetClasseFormatCommandes(), Entete, ACommande, Image))
      return;
    // The marker, the size to come and, as EcrireObjet writes it, the class's name, in one
    // write; then the object in the commands' format.
    const auto Longueur = static_cast<Int64>(Entete.Octets.size());
    if (Debut < 0 || Flux->Write(Entete.Octets.data(), Longueur) != Longueur)
      throw EExceptionEcritureFichier(Texte(SErreurEcritureFlux));
    const Int64 Position = Debut + static_cast<Int64>(Entete.DecalageTaille);
    TCustomFormatSerialisation::SerialiserObjet(FClasseDatabase->GetClasseFormatCommandes(),
                                                static_cast<ICommandeModification*>(ACommande), this);
    EcrireTaille(Position);
  } catch (EExceptionEcritureCommande&) {
    throw;
  } catch (const std::exception& E) {
    throw EExceptionEcritureCommande(TRef<IResultat>(ErreurDeLException(E)));
  }
}

Integer TNetDatabaseFormatter::EcrireMetaInfo(IMetaInfo* AMetaInfo) {
  TRef<IMetaInfo> Alias;
  return TNetFormatter::EcrireMetaInfo(MetaInfoEcrite(AMetaInfo, Alias));
}

TRef<IMetaInfo> TNetDatabaseFormatter::MetaInfoDeNom(const String& ANom) {
  TRef<IMetaInfo> MetaInfo = TNetFormatter::MetaInfoDeNom(ANom);
  if (TRef<IAliasCommande> Alias = Supports<IAliasCommande>(MetaInfo))
    if (TRef<IMetaInfoClasse> Commande = Alias->GetMetaInfoCommande()) return Commande;
  return MetaInfo;
}

// ---------------------------------------------------------------------------------------------
// Reading

void TNetDatabaseFormatter::LireEnteteFichier(TConstructeurSquelette* ASquelette, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  const String Erreur = Texte(SLireEnteteFichierErreur, {NomFichier()});
  auto Refuser = [&]() { throw EExceptionLectureStream(Erreur); };
  FDebutQueueTronquee = -1;
  FQueueInconnue = false;
  LireOctetsEntetes();

  if (ASquelette) {
    ASquelette->GererEnteteFichier(FEnteteFichier, AvecEnteteNetBase(), FEnteteBase);
  } else {
    TNetBase* Base = GetFichier()->GetNetBase();
    const TypeVersion Version = FEnteteFichier.VersionBase.EnVersion();
    // Only the main file sets the base's version: a new version rebuilds the base's other file
    // objects, and another file may not remove itself while it is being read.
    if (GetFichier() != static_cast<INetFichier*>(Base->GetFichier(0)) &&
        VersionsDifferentes(TronquerVersion(Version, 3), TronquerVersion(Base->GetVersion(), 3)))
      Refuser();
    if (AvecEnteteNetBase()) Base->SetIdentifiant(FEnteteBase.IdentifiantBase.EnChaine());
    Base->SetVersion(Version, true);
    if (Base->AEtat(EB_LectureFlux)) Base->ViderTables();
  }

  const Int64 Marqueur = GetFlux()->GetPosition();
  if (!MarqueurSuivant(mqParametres)) Refuser();
  const Integer Taille = LireTailleSection();
  if (Taille < 0) Refuser();
  const Int64 Debut = GetFlux()->GetPosition();
  if (ASquelette)
    ASquelette->GererParametresBase(this, Marqueur, Debut - Marqueur, Taille);
  else if (TRef<INetFichierParametres> Parametres = Supports<INetFichierParametres>(GetFichier()))
    Parametres->LireParametres(this);
  if (GetFlux()->GetPosition() != Debut + Taille) Refuser();
}

void TNetDatabaseFormatter::LireOctetsEntetes() {
  FNombreNetDonneesLues = 0;
  auto Refuser = [&]() { throw EExceptionLectureStream(Texte(SLireEnteteFichierErreur, {NomFichier()})); };

  std::array<Byte, TypeEnteteNetFichier::Taille> Octets{};
  if (!LireOctets(Octets.data(), TypeEnteteNetFichier::Taille)) Refuser();
  FEnteteFichier.LireOctets(Octets.data());

  if (AvecEnteteNetBase()) {
    FEnteteBase = TypeEnteteNetBase{};
    std::array<Byte, TypeEnteteNetBase::Taille> OctetsBase{};
    if (FEnteteFichier.VersionFichier == 1 && FEnteteFichier.SousVersionFichier == 0) {
      if (!LireOctets(OctetsBase.data(), 4)) Refuser();
    } else if (!LireOctets(OctetsBase.data(), TypeEnteteNetBase::Taille)) {
      Refuser();
    }
    FEnteteBase.LireOctets(OctetsBase.data());
    if (FEnteteBase.IdentifiantBase.FLongueur > FEnteteBase.IdentifiantBase.Capacite) Refuser();
  }
}

bool TNetDatabaseFormatter::NetDonneeSuivante() {
  const Int64 Position = GetFlux()->GetPosition();
  if (MarqueurSuivant(mqDonnee)) return true;
  GetFlux()->Seek(Position, TSeekOrigin::soBeginning);
  if (AvecEnteteNetBase() && FNombreNetDonneesLues != FEnteteBase.NombreNetDonnees)
    throw EExceptionLectureStream(Texte(SNombreTablesLuesDifferent));
  return false;
}

void TNetDatabaseFormatter::LireNetDonnee(TCustomNetDonnee*& ANetDonnee, TConstructeurSquelette* ASquelette,
                                          TRef<IErreur>& AErreur) {
  ANetDonnee = nullptr;
  AErreur.Vider();
  const Int64 PositionEntete = GetFlux()->GetPosition();
  TypeEnteteNetDonnee Entete;
  LireChaine(Entete.NomDonnee);
  LireChaine(Entete.NomDeLaClasse);
  ++FNombreNetDonneesLues;
  const auto Erreur = [&Entete] { return Texte(SDifferenceTailleNetDonnee, {Entete.NomDonnee}); };
  const Integer Taille = LireTailleSection();
  if (Taille < 0) throw EExceptionLectureStream(Erreur());
  const Int64 Debut = GetFlux()->GetPosition();

  // The datum is found by its name; the class name written beside it is not used.
  TCustomNetDonnee* Donnee = ASquelette ? nullptr : GetFichier()->GetNetBase()->TrouverNetDonnee(Entete.NomDonnee);
  if (ASquelette) {
    ASquelette->GererNetDonnee(this, Entete.NomDonnee, PositionEntete, Debut - PositionEntete, Taille);
  } else if (Donnee) {
    ANetDonnee = Donnee;
    try {
      TFSComplet::Instance().Deserialiser(static_cast<INetEnvoiPartiel*>(Donnee), this);
    } catch (EExceptionDeserializationNetDonnee& E) {
      AErreur = E.GetErreur();
    }
  } else {
    GetFlux()->Seek(Debut + Taille, TSeekOrigin::soBeginning);
    AErreur = NouvelleErreur(Texte(SNetDonneeInconnue, {Entete.NomDonnee}));
  }
  if (GetFlux()->GetPosition() != Debut + Taille) throw EExceptionLectureStream(Erreur());
}

Int64 TNetDatabaseFormatter::TailleCouvrant(Int64 ADebut, Int64 AJusqua) {
  TStream* Flux = GetFlux();
  if (Flux != FFluxTailleConnue || ADebut < FDebutTailleConnue || FTailleConnue < AJusqua) {
    FFluxTailleConnue = Flux;
    FTailleConnue = Flux->GetSize();
  }
  FDebutTailleConnue = ADebut;
  return FTailleConnue;
}

// Read in place as TBinaryFormatter reads, from the formatter's own stream.
static_assert(std::is_same_v<decltype(&TNetDatabaseFormatter::LireTamponEnPlace), const Byte* (TBinaryFormatter::*)(Integer)>);
static_assert(std::is_same_v<decltype(&TNetDatabaseFormatter::GetFlux), TStream* (TCustomFormatter::*)()>);

TMemoryStream* TNetDatabaseFormatter::FluxLectureEnPlace() { return FluxMemoireExact(GetFlux()); }

TMemoryStream* FluxLectureEnPlace(IFormatter* AFormatter) {
  auto* Formatter = dynamic_cast<TNetDatabaseFormatter*>(AFormatter);
  return Formatter ? Formatter->FluxLectureEnPlace() : nullptr;
}

TMemoryStream* TNetDatabaseFormatter::FluxEnMemoire() {
  TStream* Flux = GetFlux();
  if (Flux != FFlux) return FluxMemoireExact(Flux);
  if (!FMemoireConnue) {
    FMemoire = FluxMemoireExact(Flux);
    FMemoireConnue = true;
  }
  return FMemoire;
}

bool TNetDatabaseFormatter::CommandeSuivante() {
  TStream* Flux = GetFlux();
  TMemoryStream* Memoire = FluxEnMemoire();
  const Int64 Position = Memoire ? Memoire->PositionEnMemoire() : Flux->GetPosition();
  if (FDebutQueueTronquee >= 0) return false;
  FDebutCommande = Position;
  if (MarqueurSuivant(mqCommande)) return true;
  const Int64 Taille = Flux->GetSize();
  Flux->Seek(Position, TSeekOrigin::soBeginning);
  if (Position == Taille) return false;
  // No command follows: the walk ends. Bytes that are not the beginning of a command head are
  // no command either; both are left out and cut off before the next append.
  FQueueInconnue = !DebutDeMarqueurCommande(Position, Taille);
  QueueTronquee(Taille);
  return false;
}

bool TNetDatabaseFormatter::DebutDeMarqueurCommande(Int64 APosition, Int64 ATaille) {
  auto Marqueur = CreerPossede<TBinaryFormatter>(GetEncodage(), true);
  Marqueur->EcrireChaine(MarqueurCommande);
  const TBytes Attendu = static_cast<TMemoryStream*>(Marqueur->GetFlux())->Octets();
  const Int64 Reste = ATaille - APosition;
  if (Reste <= 0 || Reste >= static_cast<Int64>(Attendu.size())) return false;
  TBytes Lus(static_cast<size_t>(Reste));
  const bool Lu = LireOctets(Lus.data(), static_cast<Integer>(Reste));
  GetFlux()->Seek(APosition, TSeekOrigin::soBeginning);
  return Lu && std::equal(Lus.begin(), Lus.end(), Attendu.begin());
}

void TNetDatabaseFormatter::QueueTronquee(Int64 ATaille) {
  FDebutQueueTronquee = FDebutCommande;
  GetFlux()->Seek(ATaille, TSeekOrigin::soBeginning);
}

void TNetDatabaseFormatter::LireCommande(TCommandeModificationPossedee& ACommande, TConstructeurSquelette* ASquelette,
                                         TRef<IErreur>& AErreur) {
  // A command held from the previous call that can be read again is read into, not remade.
  TCommandeModificationPossedee Reutilisable;
  if (ACommande && !ASquelette && ACommande->Relisible()) Reutilisable = std::move(ACommande);
  ACommande.reset();
  AErreur.Vider();
  // The message is made only when a command cannot be read: a base replays thousands.
  const auto Erreur = [this] { return Texte(SLireCommandeErreur, {NomFichier()}); };
  TStream* Flux = GetFlux();
  // A base file read from memory: the positions and the section's size taken there directly.
  TMemoryStream* Memoire = FluxEnMemoire();
  const auto Position = [&] { return Memoire ? Memoire->PositionEnMemoire() : Flux->GetPosition(); };
  const Int64 PositionEntete = Position();
  const auto FinCouvrant = [&](Int64 AJusqua) { return TailleCouvrant(PositionEntete, AJusqua); };
  Byte Octets[4];
  if (const Int64 FinFichier = FinCouvrant(PositionEntete + 4); FinFichier - PositionEntete < 4) {
    QueueTronquee(FinFichier);
    return;
  }
  if (Memoire ? Memoire->LireEnMemoire(Octets, 4) != 4 : !LireOctets(Octets, 4)) throw EExceptionLectureStream(Erreur());
  const auto Taille = static_cast<Integer>(LireCardinalLE(Octets));
  if (Taille < 0) throw EExceptionLectureStream(Erreur());
  if (const Int64 FinFichier = FinCouvrant(PositionEntete + 4 + Taille); Taille > FinFichier - Position()) {
    QueueTronquee(FinFichier);
    return;
  }
  const Int64 Debut = Position();
  if (ASquelette) {
    ASquelette->GererCommande(this, PositionEntete, Debut - PositionEntete, Taille);
    if (Flux->GetPosition() != Debut + Taille) throw EExceptionLectureStream(Erreur());
    return;
  }
  // The commands of a replay read one after another into the previous one: straight from the
  // file's bytes in memory when the section is the current layout's and names the same datum.
  if (Reutilisable && Memoire && RelireEnMemoire(*Reutilisable, *Memoire, Debut + Taille)) {
    ACommande = std::move(Reutilisable);
    return;
  }
  // Read by the object reader: the command's class tag and datum name are those it reads.
  FCommandeSuite = nullptr;
  TObjetPossede Objet = RelireObjet(FClasseDatabase->GetClasseFormatCommandes(),
                                    TObjetPossede(Reutilisable ? static_cast<IInterface*>(Reutilisable.release()) : nullptr));
  auto* Commande = FVersCommande(Objet.get());
  if (!Commande) throw EExceptionLectureStream(Erreur());
  Objet.release();
  ACommande.reset(Commande);
  if (Flux->GetPosition() != Debut + Taille) throw EExceptionLectureStream(Erreur());
}

bool TNetDatabaseFormatter::RelireEnMemoire(TCommandeModification& ACommande, TMemoryStream& AMemoire, Int64 AFin) {
  const TCustomFormatSerialisation* Format = FClasseDatabase->GetClasseFormatCommandes();
  if (Format != &TFSFichierCommandes::Instance()) return false;
  const Int64 Debut = AMemoire.PositionEnMemoire();
  // The class tag read as RelireObjet reads it into the object it made last: the same name in
  // the same registry, through the same factory.
  const IInterface* Objet = static_cast<IInterface*>(&ACommande);
  if (Objet != FObjetRelisible || !FDernierInstanciateur || TSingletonMetaInfo::Generation() != FGenerationDernierNom ||
      typeid(*Objet) != *FClasseRelisible)
    return false;
  const TEncoding* Encodage = GetEncodage();
  // The class tag and the datum name: the very bytes this command's previous section gave them
  // (compared at once), or checked one after the other and kept for the next section.
  if (&ACommande != FCommandeSuite || Encodage != FEncodageSuite || !PasserOctetsEnMemoire(AMemoire, FEnteteSuite)) {
    FCommandeSuite = nullptr;
    if (!PasserNomEgal(FDernierNom) || !ACommande.PasserNomNetDonneeEnMemoire(AMemoire, Encodage)) {
      AMemoire.Seek(Debut, TSeekOrigin::soBeginning);
      return false;
    }
    const auto* Octets = reinterpret_cast<const char*>(AMemoire.Memory());
    FEnteteSuite.assign(Octets + Debut, Octets + AMemoire.PositionEnMemoire());
    FCommandeSuite = &ACommande;
    FEncodageSuite = Encodage;
  }
  if (ACommande.RelireEnMemoire(AMemoire, AFin, Encodage, Format)) return true;
  AMemoire.Seek(Debut, TSeekOrigin::soBeginning);
  return false;
}

Integer TNetDatabaseFormatter::LireVersion(TypeVersion& AVersion, TypeProduitQuorvale& AProduit) {
  TStream* Flux = GetFlux();
  const Int64 Position = Flux->GetPosition();
  Integer Resultat = -1;
  try {
    AProduit = FClasseDatabase->GetProduitOrigine();
    std::array<Byte, TypeEnteteNetFichier::Taille> Octets{};
    if (Flux->Seek(0, TSeekOrigin::soBeginning) == 0 && LireOctets(Octets.data(), TypeEnteteNetFichier::Taille)) {
      TypeEnteteNetFichier Entete;
      Entete.LireOctets(Octets.data());
      AVersion = Entete.VersionBase.EnVersion();
      Resultat = 1;
    }
  } catch (...) {
    Resultat = -1;
  }
  Flux->Seek(Position, TSeekOrigin::soBeginning);
  return Resultat;
}

}  // namespace qv
