/*
 * Reads, writes and keeps resource modules. A file is parsed whole into a list of resources, then
 * stored under a new handle in a process-wide state, where lookups find it by handle and
 * upper-cased name. The program's own resources sit in a separate map of the same state, reached
 * through the fixed program handle. The functions that touch this state take its lock, while
 * parsing and file reading happen outside it. Data is handed out through shared pointers, so a
 * holder does not depend on the module staying loaded.
 */
#include "core/systeme/ModulesRessources.h"

#include <unistd.h>

#include <cstring>
#include <map>
#include <mutex>

#include "core/systeme/QVPath.h"
#include "core/base/Unicode.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EModuleDeRessourcesInvalide)

namespace {

constexpr char CSignature[8] = {'Q', 'V', 'M', 'O', 'D', 'R', 'E', 'S'};
// 8 bytes of signature, 2 of version and 2 of resource count; the first resource starts at offset
// 12.
constexpr size_t CTailleEnTete = 12;

[[noreturn]] void Refuser(StringView ANomFichier, const String& ARegle) {
  throw EModuleDeRessourcesInvalide(Texte(SModuleRessourcesIncorrect, {ANomFichier, ARegle}));
}

bool NomRessourceValide(std::string_view ANom) {
  if (ANom.empty() || ANom.size() > CLongueurMaximaleNomRessource) return false;
  // The ranges are spelled out so that the result does not depend on the locale: an accented
  // letter or any other byte outside ASCII is refused.
  for (const char C : ANom)
    if (!((C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_')) return false;
  return true;
}

// Gives the key used by the resource maps and by the duplicate test: "Logo_1" becomes "LOGO_1".
// Anything stored or looked up by name must pass through here, or the lookup misses it.
std::string MajusculesNom(std::string_view ANom) {
  std::string R(ANom);
  for (char& C : R)
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
  return R;
}

Word LireMot(const Byte* P) { return static_cast<Word>(P[0] | (P[1] << 8)); }
Cardinal LireCardinal(const Byte* P) {
  // Each byte is widened to unsigned 32 bits before its shift, since a top byte of 0x80 or more
  // would not fit in a signed int. The bytes 00 01 00 00 give 256.
  return static_cast<Cardinal>(P[0]) | (static_cast<Cardinal>(P[1]) << 8) | (static_cast<Cardinal>(P[2]) << 16) |
         (static_cast<Cardinal>(P[3]) << 24);
}

// What a module loaded as data holds: its resources by upper-cased name.
struct TModuleDonnees {
  String NomFichier;
  std::map<std::string, std::shared_ptr<const TBytes>> Ressources;
};

// The process-wide state of the modules, under one lock.
struct TEtatModules {
  std::mutex Verrou;
  std::map<THandleModule, TModuleDonnees> Charges;
  // The program's own resources, by upper-cased name.
  std::map<std::string, std::shared_ptr<const TBytes>> RessourcesProgramme;
  // Starts at 2, so no loaded file can receive the program's handle, and 0 stays free to mean
  // "none".
  THandleModule Suivant = HInstancePrincipal + 1;
  THandleModule ResInstancePrincipale = HInstancePrincipal;
};

TEtatModules& Etat() {
  static auto* LEtat = new TEtatModules();  // lives until the process ends, like the modules
  return *LEtat;
}

}  // namespace

TContenuModuleDeRessources LireModuleDeRessources(const Byte* AOctets, size_t ATaille, StringView ANomFichier) {
  if (ATaille > CTailleMaximaleModuleDeRessources)
    Refuser(ANomFichier, Texte(SModuleRessourcesTropGrand, {CTailleMaximaleModuleDeRessources}));
  // The size is tested first, so the comparison never reads past a short or empty buffer.
  if (ATaille < sizeof CSignature || std::memcmp(AOctets, CSignature, sizeof CSignature) != 0)
    Refuser(ANomFichier, Texte(SModuleRessourcesSignature));
  if (ATaille < CTailleEnTete) Refuser(ANomFichier, Texte(SModuleRessourcesTronque, {ATaille}));
  const Word Version = LireMot(AOctets + 8);
  if (Version != CVersionModuleDeRessources) Refuser(ANomFichier, Texte(SModuleRessourcesVersion, {Version}));
  const Word Nombre = LireMot(AOctets + 10);
  if (Nombre < 1 || Nombre > CNombreMaximalRessources)
    Refuser(ANomFichier, Texte(SModuleRessourcesNombre, {Nombre, CNombreMaximalRessources}));

  TContenuModuleDeRessources Contenu;
  Contenu.reserve(Nombre);
  // Position stays at or below ATaille throughout. For a single resource "LOGO" with 3 bytes of
  // data it goes from 12 to 17 after the name, 21 after the size and 24 after the data, which must
  // then be the file size.
  size_t Position = CTailleEnTete;
  for (Word I = 0; I < Nombre; ++I) {
    if (ATaille - Position < 1) Refuser(ANomFichier, Texte(SModuleRessourcesTronque, {Position}));
    const size_t Longueur = AOctets[Position];
    if (Longueur < 1 || Longueur > CLongueurMaximaleNomRessource)
      Refuser(ANomFichier, Texte(SModuleRessourcesNom, {Position}));
    // The remaining bytes are compared with the length, rather than Position plus the length with
    // ATaille: the subtraction cannot wrap, because the test above has left at least one byte.
    if (ATaille - Position - 1 < Longueur) Refuser(ANomFichier, Texte(SModuleRessourcesTronque, {Position}));
    const std::string_view Nom(reinterpret_cast<const char*>(AOctets + Position + 1), Longueur);
    if (!NomRessourceValide(Nom)) Refuser(ANomFichier, Texte(SModuleRessourcesNom, {Position}));
    // Compares with the resources already read; there are at most 64, so the repeated conversions
    // stay cheap.
    for (const TRessourceModule& R : Contenu)
      if (MajusculesNom(R.Nom) == MajusculesNom(Nom)) Refuser(ANomFichier, Texte(SModuleRessourcesDouble, {S(Nom)}));
    Position += 1 + Longueur;
    if (ATaille - Position < 4) Refuser(ANomFichier, Texte(SModuleRessourcesTronque, {Position}));
    const Cardinal Taille = LireCardinal(AOctets + Position);
    if (Taille > CTailleMaximaleRessource)
      Refuser(ANomFichier, Texte(SModuleRessourcesTaille, {S(Nom), CTailleMaximaleRessource}));
    Position += 4;
    // Checked before the copy below, so a size field that announces more data than the file holds
    // causes neither an allocation nor a read beyond the end.
    if (ATaille - Position < Taille) Refuser(ANomFichier, Texte(SModuleRessourcesTronque, {Position}));
    Contenu.push_back({std::string(Nom), TBytes(AOctets + Position, AOctets + Position + Taille)});
    Position += Taille;
  }
  if (Position != ATaille) Refuser(ANomFichier, Texte(SModuleRessourcesEnTrop, {ATaille - Position}));
  return Contenu;
}

TContenuModuleDeRessources LireModuleDeRessources(TStream& AFlux, StringView ANomFichier) {
  const Int64 Taille = AFlux.GetSize();
  // The size is judged before the buffer is allocated, so an oversized stream costs no memory.
  if (Taille < 0 || static_cast<uint64_t>(Taille) > CTailleMaximaleModuleDeRessources)
    Refuser(ANomFichier, Texte(SModuleRessourcesTropGrand, {CTailleMaximaleModuleDeRessources}));
  TBytes Octets(static_cast<size_t>(Taille));
  // The module is read from the start of the stream, wherever its position was.
  AFlux.SetPosition(0);
  // An empty stream skips the read; the parser then refuses it for its missing signature.
  if (!Octets.empty()) AFlux.ReadBuffer(Octets.data(), Taille);
  return LireModuleDeRessources(Octets.data(), Octets.size(), ANomFichier);
}

void EcrireModuleDeRessources(TStream& AFlux, const TContenuModuleDeRessources& AContenu) {
  TBytes Octets(CSignature, CSignature + sizeof CSignature);
  auto Mot = [&](Word V) {
    Octets.push_back(static_cast<Byte>(V));
    Octets.push_back(static_cast<Byte>(V >> 8));
  };
  Mot(CVersionModuleDeRessources);
  // The count is cut to 16 bits, which the read-back catches: 65537 resources would be written as
  // 1, and the bytes left after the first one are refused.
  Mot(static_cast<Word>(AContenu.size()));
  for (const TRessourceModule& R : AContenu) {
    Octets.push_back(static_cast<Byte>(R.Nom.size()));
    Octets.insert(Octets.end(), R.Nom.begin(), R.Nom.end());
    const auto Taille = static_cast<Cardinal>(R.Donnees.size());
    for (int I = 0; I < 4; ++I) Octets.push_back(static_cast<Byte>(Taille >> (8 * I)));
    Octets.insert(Octets.end(), R.Donnees.begin(), R.Donnees.end());
    // Stops the buffer from growing further; it is already over the limit, so the read-back
    // raises.
    if (Octets.size() > CTailleMaximaleModuleDeRessources) break;  // refused just below
  }
  // What is written must read back: the same rules apply to both directions.
  LireModuleDeRessources(Octets.data(), Octets.size(), u"");
  // Reached only when the read-back succeeded, so refused content leaves the stream untouched.
  AFlux.WriteBuffer(Octets.data(), static_cast<Int64>(Octets.size()));
}

THandleModule ChargerModuleCommeDonnees(const String& ANomFichier) {
  TFileStream Flux(ANomFichier, fmOpenRead | fmShareDenyWrite);
  // Parsing comes before the lock: other threads do not wait for the disk, and a malformed file
  // raises before a handle is used or the state changes.
  TContenuModuleDeRessources Contenu = LireModuleDeRessources(Flux, ANomFichier);
  TModuleDonnees Module;
  Module.NomFichier = ANomFichier;
  for (TRessourceModule& R : Contenu)
    Module.Ressources.emplace(MajusculesNom(R.Nom), std::make_shared<const TBytes>(std::move(R.Donnees)));
  TEtatModules& E = Etat();
  std::lock_guard<std::mutex> Verrou(E.Verrou);
  const THandleModule Handle = E.Suivant++;
  E.Charges.emplace(Handle, std::move(Module));
  return Handle;
}

bool LibererModule(THandleModule AModule) {
  TEtatModules& E = Etat();
  std::lock_guard<std::mutex> Verrou(E.Verrou);
  // The program's handle is never a key of this map, so trying to free it erases nothing and gives
  // false.
  return E.Charges.erase(AModule) > 0;
}

std::shared_ptr<const TBytes> ChercherRessource(THandleModule AModule, std::string_view ANom) {
  TEtatModules& E = Etat();
  std::lock_guard<std::mutex> Verrou(E.Verrou);
  if (AModule == HInstancePrincipal) {
    const auto P = E.RessourcesProgramme.find(MajusculesNom(ANom));
    // The shared pointer is copied while the lock is held, so the data survives even if the entry
    // is replaced or freed right after.
    return P == E.RessourcesProgramme.end() ? nullptr : P->second;
  }
  const auto M = E.Charges.find(AModule);
  if (M == E.Charges.end()) return nullptr;
  const auto R = M->second.Ressources.find(MajusculesNom(ANom));
  return R == M->second.Ressources.end() ? nullptr : R->second;
}

void RecenserRessourceProgramme(std::string_view ANom, TBytes ADonnees) {
  TEtatModules& E = Etat();
  std::lock_guard<std::mutex> Verrou(E.Verrou);
  // A replacement installs a new block instead of changing the old one, so those who already hold
  // the former data keep reading it unchanged.
  E.RessourcesProgramme[MajusculesNom(ANom)] = std::make_shared<const TBytes>(std::move(ADonnees));
}

String NomFichierModule(THandleModule AModule) {
  if (AModule == HInstancePrincipal) {
    // Worked out on the first call and kept; this branch needs no lock, as the initialization of a
    // local static is thread-safe.
    static const String LChemin = CheminExecutable();
    return LChemin;
  }
  TEtatModules& E = Etat();
  std::lock_guard<std::mutex> Verrou(E.Verrou);
  const auto M = E.Charges.find(AModule);
  return M == E.Charges.end() ? String() : M->second.NomFichier;
}

std::vector<TModuleCharge> ModulesCharges() {
  TEtatModules& E = Etat();
  std::lock_guard<std::mutex> Verrou(E.Verrou);
  return {{HInstancePrincipal, E.ResInstancePrincipale}};
}

bool DefinirInstanceRessources(THandleModule AInstance, THandleModule AResInstance) {
  if (AInstance != HInstancePrincipal) return false;
  TEtatModules& E = Etat();
  std::lock_guard<std::mutex> Verrou(E.Verrou);
  // 0 detaches the resource module: the program becomes its own resource instance again.
  E.ResInstancePrincipale = AResInstance == 0 ? HInstancePrincipal : AResInstance;
  return true;
}

THandleModule InstanceRessources(THandleModule AInstance) {
  if (AInstance != HInstancePrincipal) return AInstance;
  TEtatModules& E = Etat();
  std::lock_guard<std::mutex> Verrou(E.Verrou);
  return E.ResInstancePrincipale;
}

}  // namespace qv
