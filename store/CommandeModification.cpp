/*
 * Carries a change to a named datum: the command is written with the datum's name, finds the datum
 * again from that name when it is read, and hands itself to the datum when it is processed. The
 * format classes choose which reading or writing method of an object is used, the older ones
 * skipping their extra fields before joining the current path. When a command class is declared,
 * its meta-information and its alias's are tied together through a pair of links, which share one
 * object that lives as long as a link does.
 */
#include "store/CommandeModification.h"

#include "core/base/ConversionMemorisee.h"
#include "core/base/OctetsLE.h"
#include "core/base/Flux.h"
#include "core/base/FluxMemoireExact.h"
#include "core/base/PagesDeCode.h"
#include "core/objets/GenerationExtensions.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "core/serial/BinaryFormatter.h"
#include "store/CommandeModificationArticle.h"
#include "store/ContexteNetDonnees.h"

namespace qv {

QV_DEFINIR_CLASSE(TNotificationReseau, TCommandeReseau)
QV_DEFINIR_CLASSE(TCommandeModification, TNotificationReseau)

TRef<IInterlocuteur> InterlocuteurProgrammes() {
  // Asked for every command made: the answer is kept on the thread while neither the published
  // manager nor its interlocutors change (the manager holds the one kept).
  struct TDernier {
    // The all-ones start values make a thread's first call miss, since the counters are not
    // expected to hold them.
    uint64_t FExtensions = ~uint64_t{0};
    uint64_t FInterlocuteurs = ~uint64_t{0};
    IInterlocuteur* FInterlocuteur = nullptr;
  };
  thread_local TDernier Dernier;
  // Both counters are read before the lookup. If one moves during it, the older number is what
  // gets kept, so the next call misses and looks up again.
  const uint64_t Extensions = GenerationExtensions();
  const uint64_t Interlocuteurs = GenerationInterlocuteurs();
  if (Dernier.FExtensions == Extensions && Dernier.FInterlocuteurs == Interlocuteurs)
    return TRef<IInterlocuteur>(Dernier.FInterlocuteur);
  const TRef<IGestionnaireInterlocuteurs> Gestionnaire = GetGestionnaireInterlocuteurs();
  TRef<IInterlocuteur> Interlocuteur =
      Gestionnaire ? Gestionnaire->GetInterlocuteur(GenreClientProgrammes) : TRef<IInterlocuteur>();
  // A null answer is kept as well: with no manager published, the lookup is not repeated until one
  // of the counters moves.
  Dernier = {Extensions, Interlocuteurs, Interlocuteur.get()};
  return Interlocuteur;
}

// ---------------------------------------------------------------------------------------------
// Formats

const TFSFichierCommandes& TFSFichierCommandes::Instance() {
  struct TInstance final : TFSFichierCommandes {};
  static const TFSFichierCommandes& LInstance = *new TInstance;  // never destroyed: usable by finalisers
  return LInstance;
}

// An object that has a form of its own for this format writes it; the others fall back on the
// complete form. Reading makes the same choice, and the two must agree for a file to be read back.
void TFSFichierCommandes::Serialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (TRef<IFSFichierCommandes> Objet = Supports<IFSFichierCommandes>(AObjet))
    Objet->EcrireFichierCommandes(AFormatter, this);
  else
    TFSComplet::Serialiser(AObjet, AFormatter);
}

void TFSFichierCommandes::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (TRef<IFSFichierCommandes> Objet = Supports<IFSFichierCommandes>(AObjet))
    Objet->LireFichierCommandes(AFormatter, this);
  else
    TFSComplet::Deserialiser(AObjet, AFormatter);
}

const TFSFichierCommandesPlusFormat& TFSFichierCommandesPlusFormat::Instance() {
  struct TInstance final : TFSFichierCommandesPlusFormat {};
  static const TFSFichierCommandesPlusFormat& LInstance = *new TInstance;
  return LInstance;
}

// This format is only read: writing raises whatever the object is.
void TFSFichierCommandesPlusFormat::Serialiser(IInterface*, IFormatter*) const {
  throw Exception(Texte(SEcritureAncienFormat));
}

// The fallback goes one format at a time: first this older form, then the current command-file
// form, then the complete form. A class whose layout did not change therefore needs no interface
// for the older format.
void TFSFichierCommandesPlusFormat::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (TRef<IFSFichierCommandesPlusFormat> Objet = Supports<IFSFichierCommandesPlusFormat>(AObjet))
    Objet->LireFichierCommandesPlusFormat(AFormatter, this);
  else
    TFSFichierCommandes::Deserialiser(AObjet, AFormatter);
}

const TFSFichierCommandesAvantArticleNetXiSerialise& TFSFichierCommandesAvantArticleNetXiSerialise::Instance() {
  struct TInstance final : TFSFichierCommandesAvantArticleNetXiSerialise {};
  static const TFSFichierCommandesAvantArticleNetXiSerialise& LInstance = *new TInstance;
  return LInstance;
}

void TFSFichierCommandesAvantArticleNetXiSerialise::Serialiser(IInterface*, IFormatter*) const {
  throw Exception(Texte(SEcritureAncienFormat));
}

void TFSFichierCommandesAvantArticleNetXiSerialise::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (TRef<IFSFichierCommandesAvantArticleNetXiSerialise> Objet =
          Supports<IFSFichierCommandesAvantArticleNetXiSerialise>(AObjet))
    Objet->LireFichierCommandesAvantArticleNetXiSerialise(AFormatter, this);
  else
    TFSFichierCommandes::Deserialiser(AObjet, AFormatter);
}

// ---------------------------------------------------------------------------------------------
// Command

TCommandeModification::TCommandeModification(bool ALiberationAutomatique)
    : TNotificationReseau(ALiberationAutomatique) {}

// A command made for a datum gets its interlocutor here. The other constructor leaves the datum
// null, to be found when the command is read.
TCommandeModification::TCommandeModification(bool ALiberationAutomatique, TCustomNetDonnee* ANetDonnee)
    : TNotificationReseau(ALiberationAutomatique), FNetDonnee(ANetDonnee) {
  SetInterlocuteur(InterlocuteurProgrammes());
}

namespace {

// Whether the string at AMemoire's position is ANom, an ASCII name, its bytes compared where they
// lie (UTF-8, a 4-byte byte count then the bytes); passed over when it is.
bool NomAsciiEgalEnMemoire(TMemoryStream& AMemoire, const String& ANom) {
  if (ANom.empty()) return false;
  // Looks without moving the position, which changes only after a full match. A caller that gets
  // false can thus read the string from its start. For a five-letter name nine bytes are looked
  // at: 05 00 00 00, then the letters.
  const Byte* Octets = AMemoire.VoirEnMemoire(4 + ANom.size());
  if (!Octets) return false;
  if (LireCardinalLE(Octets) != ANom.size()) return false;
  // Below 0x80 a character and its UTF-8 byte have the same value, so they compare directly. Any
  // other character gives up the shortcut, as its encoding takes several bytes.
  for (size_t I = 0; I < ANom.size(); ++I)
    if (ANom[I] >= 0x80 || Octets[4 + I] != ANom[I]) return false;
  AMemoire.PrendreEnMemoire(4 + ANom.size());
  return true;
}

// The same for the string that follows in AFormatter, when it reads UTF-8 from memory.
bool PasserNomEgal(IFormatter* AFormatter, const String& ANom) {
  thread_local TConversionMemorisee<TBinaryFormatter> VersBinaire;
  // The raw comparison holds only for UTF-8 strings laid out by the binary formatter; any other
  // case answers false before the stream is touched.
  if (ANom.empty() || AFormatter->GetEncodage() != &TEncoding::UTF8() || !VersBinaire(AFormatter)) return false;
  TMemoryStream* Memoire = FluxMemoireExact(AFormatter->GetFlux());
  return Memoire && NomAsciiEgalEnMemoire(*Memoire, ANom);
}

}  // namespace

void TCommandeModification::LireNetDonnee(IFormatter* AFormatter) {
  // Datum and name are reset first, so a command that is read again cannot keep the previous datum
  // when the new name is not found. The name itself stays, and Traiter puts it in its error.
  FNetDonnee = nullptr;
  FNomNetDonnee.clear();
  AFormatter->LireChaine(FNomNetDonnee);
  // A base file's context finds the datum without going through its interfaces.
  if (TRef<IContexteNetDonnees> Fichier = Supports<IContexteNetDonnees>(AFormatter->GetContexte()))
    if ((FNetDonnee = Fichier->TrouverNetDonnee(FNomNetDonnee))) return;
  // Reached when the first context is absent or does not know the name. An object of another class
  // registered under that name gives a null datum through the cast.
  if (TRef<IContexteSerialisation> Contexte = Supports<IContexteSerialisation>(AFormatter->GetContexte())) {
    TRef<IInterface> Objet = Contexte->GetObjet(FNomNetDonnee);
    FNetDonnee = dynamic_cast<TCustomNetDonnee*>(Objet.get());
  }
}

void TCommandeModification::EcrireFichierCommandes(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  AFormatter->EcrireChaine(NomNetDonneeEcrit());
}

void TCommandeModification::LireFichierCommandes(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  // Read again into the previous command of a base file's replay (the same formatter, the same
  // base's context): the previous command's datum name names the same datum, found without
  // decoding the name again.
  if (FNetDonnee && PasserNomEgal(AFormatter, FNomNetDonnee)) return;
  // The failed comparison has not moved the position, so the name is read here in full.
  LireNetDonnee(AFormatter);
}

// AFlux must stand at the name's length prefix. True means that the name has been passed over and
// the current datum still applies; false leaves the stream as it was.
bool TCommandeModification::PasserNomNetDonneeEnMemoire(TMemoryStream& AFlux, const TEncoding* AEncodage) const {
  return FNetDonnee && AEncodage == &TEncoding::UTF8() && NomAsciiEgalEnMemoire(AFlux, FNomNetDonnee);
}

void TCommandeModification::LireFichierCommandesPlusFormat(IFormatter* AFormatter,
                                                           const TCustomFormatSerialisation* AFormat) {
  SauterChampsPlusFormat(AFormatter);
  LireFichierCommandes(AFormatter, AFormat);
}

// The older layout puts a string and a byte before the datum's name. Both are read and dropped, in
// that order, so that the current reader starts at the name.
void TCommandeModification::SauterChampsPlusFormat(IFormatter* AFormatter) {
  String Ignore;
  Byte Octet = 0;
  AFormatter->LireChaine(Ignore);
  AFormatter->LireByte(Octet);
}

void TCommandeModification::SauterChampsAvantArticleNetXiSerialise(IFormatter* AFormatter) {
  Byte Octet = 0;
  AFormatter->LireByte(Octet);
}

void TCommandeModification::LireFichierCommandesAvantArticleNetXiSerialise(IFormatter* AFormatter,
                                                                           const TCustomFormatSerialisation* AFormat) {
  SauterChampsAvantArticleNetXiSerialise(AFormatter);
  LireFichierCommandes(AFormatter, AFormat);
}

void TCommandeModification::SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  // The inherited part comes before the name, here and in DeserialiserRequete; the two orders must
  // stay the same.
  TNotificationReseau::SerialiserRequete(AFormatter, AFormat);
  AFormatter->EcrireChaine(NomNetDonneeEcrit());
}

void TCommandeModification::DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TNotificationReseau::DeserialiserRequete(AFormatter, AFormat);
  LireNetDonnee(AFormatter);
}

void TCommandeModification::Traiter(TRef<IErreur>& AErreur) {
  // Emptied first, so that an error left by the caller is not taken for the outcome of this
  // command.
  AErreur.Vider();
  if (FNetDonnee)
    FNetDonnee->AppliquerCommande(this, AErreur);
  else
    AErreur = NouvelleErreur(Texte(SNetDonneeInconnue, {FNomNetDonnee}));
}

void TCommandeModification::Traiter(TRef<IResultat>& AResultat) {
  TRef<IErreur> Erreur;
  Traiter(Erreur);
  // A command that succeeds leaves the error empty, and so gives an empty result.
  AResultat = Erreur;
}

void TCommandeModification::DeclarerExtensions(IMetaInfoClasse* AMetaInfo) {
  TNotificationReseau::DeclarerExtensions(AMetaInfo);
  // A meta-information that already has its alias extension is left alone, so declaring a class
  // twice does not attach a second pair of links.
  if (!AMetaInfo || Supports<IAvecAliasCommande>(AMetaInfo)) return;
  const TClasse* Classe = AMetaInfo->GetClasse();
  // A class that cannot be instantiated has no instance to ask for its alias, so it gets none.
  if (!Classe || !Classe->EstInstanciable()) return;
  // The class operation is asked of an instance of the class itself (its factory is attached
  // above, so making it does not declare the class again).
  TRef<IInterface> Prototype(Classe->Instancier(true));
  auto* Commande = dynamic_cast<TCommandeModification*>(Prototype.get());
  TRef<IMetaInfo> Alias = Commande ? Commande->GetMetaInfoAlias() : TRef<IMetaInfo>();
  Prototype.Vider();
  if (!Alias) return;
  TRef<IInterfaceExtensible> AliasExtensible = Supports<IInterfaceExtensible>(Alias);
  if (!AliasExtensible) return;

  // Only the delegates count their links: the two meta-informations do not hold each other.
  auto* Referencement = new TReferencementMutuelDInterfaces;
  // No one else owns Referencement: it deletes itself when its last link goes. These two
  // references keep it alive until the delegates hold the links.
  TRef<ILienInterfaces> LienCommande = Referencement->GetLien(IAvecAliasCommande::IID);
  TRef<ILienInterfaces> LienAlias = Referencement->GetLien(IAliasCommande::IID);
  LienCommande->SetInterface(AMetaInfo);
  LienAlias->SetInterface(Alias.get());
  // The links are crossed: the class's meta-information receives the link to its alias, and the
  // alias the link back to the class, so each can be reached from the other.
  AMetaInfo->AjouterExtension(IAvecAliasCommande::IID, Construire<TDelegueAvecAliasCommande>(LienAlias));
  AliasExtensible->AjouterExtension(IAliasCommande::IID, Construire<TDelegueAliasCommande>(LienCommande));
}

void TLibererCommande::operator()(TCommandeModification* ACommande) const {
  // A command that GarderPourUnChangement accepts is not freed here; the others are released
  // through Liberer.
  if (ACommande && !TCommandeModificationArticle::GarderPourUnChangement(ACommande)) ACommande->Liberer();
}

// ---------------------------------------------------------------------------------------------
// Mutual references

TRef<ILienInterfaces> TReferencementMutuelDInterfaces::GetLien(const TGUID& AGuid) {
  // The map holds plain pointers and does not keep links alive. A new link enters itself in the
  // map from its constructor, so there is one link at most for a GUID.
  const auto Trouve = FLiens.find(AGuid);
  if (Trouve != FLiens.end()) return TRef<ILienInterfaces>(Trouve->second);
  return TRef<ILienInterfaces>(Construire<TLienInterfaces>(this, AGuid));
}

void TReferencementMutuelDInterfaces::SetLien(const TGUID& AGuid, TLienInterfaces* ALien) {
  if (ALien) {
    FLiens[AGuid] = ALien;
    return;
  }
  FLiens.erase(AGuid);
  // The object ends itself with its last link, so nothing may use its members after this call.
  if (FLiens.empty()) delete this;
}

TLienInterfaces::TLienInterfaces(TReferencementMutuelDInterfaces* AReferencement, const TGUID& AGuid)
    : TObjetInterfacable(true), FReferencement(AReferencement), FGuid(AGuid) {
  FReferencement->SetLien(FGuid, this);
}

TLienInterfaces::~TLienInterfaces() { FReferencement->SetLien(FGuid, nullptr); }

// This link stays in the map during the call, so dropping a temporary link to another GUID cannot
// empty the map and destroy the shared object midway.
TRef<IInterface> TLienInterfaces::GetInterfaceLiee(const TGUID& AGuid) {
  if (AGuid == FGuid) return GetInterface();
  // Asking for a link creates it; one that nobody holds goes again at once.
  return FReferencement->GetLien(AGuid)->GetInterface();
}

void TLienInterfaces::SetInterfaceLiee(const TGUID& AGuid, IInterface* AValeur) {
  if (AGuid == FGuid) {
    SetInterface(AValeur);
    return;
  }
  // The value lasts only as long as that other link: if nobody else holds it, the link goes at the
  // end of this statement and the value with it.
  FReferencement->GetLien(AGuid)->SetInterface(AValeur);
}

}  // namespace qv
