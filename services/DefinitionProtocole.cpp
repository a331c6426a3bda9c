/*
 * Implements the shared pieces of the client/server protocol: fixed-layout records, the table of
 * orders and the tables of peers. Each table builds its indexes in its constructor, and a search
 * fills just the key fields of a blank record, asks an index for its number and takes 0 as not
 * found. A received order is looked up by its code with ChercherOrdre, then run through
 * AppelerTraitement, whose false result covers both a missing handler and an ordinary failure.
 * Addresses and ports enter and leave the helpers in host order and are held in network order
 * inside socket records.
 */
#include "services/DefinitionProtocole.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <netdb.h>
#include <unistd.h>

#include <charconv>
#include <climits>
#include <cstring>

#include "core/objets/DictionnaireExtensions.h"
#include "core/base/Exception.h"
#include "core/base/OctetsLE.h"
#include "core/base/Unicode.h"
#include "store/ExceptionsNet.h"

namespace qv {

// Listed in the order of TypeDefinitionProtocole, so that a value's ordinal is its index: UDP 0,
// TCP 1.
const std::array<const char16_t*, 2> CNomsProtocoles = {u"UDP", u"TCP"};
const std::array<const char16_t*, 7> CNomsGenresProcess = {u"Inconnu", u"Controleur", u"Serveur", u"Client",
                                                           u"ServeurHttp", u"Relais", u"ServiceWeb"};

String LibelleStatutConnexion(TypeStatutConnection AStatut) {
  switch (AStatut) {
    case AutoriseModif:
    case AutoriseModifRestreinte:
      return Texte(SStatutConnecteModification);
    case AutoriseConsult:
      return Texte(SStatutConnecteConsultation);
    default:
      // The pending Demande... statuses come here, and so does NonAutorise, which has no text of
      // its own.
      return Texte(SStatutConnexionEnCours);
  }
}

// ---------------------------------------------------------------------------------------------
// Small records

Integer ComparerAdressesSocket(const TypeAdresseSocket& A, const TypeAdresseSocket& B) {
  static_assert(sizeof(TypeAdresseSocket) == 16);
  // All 16 bytes count, the sin_zero filler included, so an address must be zeroed before it is
  // filled or two equal peers would differ. The order is that of the bytes in memory, good for an
  // index but not a numeric order of addresses.
  const int R = std::memcmp(&A, &B, sizeof(TypeAdresseSocket));
  return (R > 0) - (R < 0);
}

TypeAdresseSocket AdresseSocketIPv4(Cardinal AAdresseHote, Word APortHote) {
  TypeAdresseSocket R{};
  // The value-initialisation above zeroes sin_zero, which ComparerAdressesSocket relies on. The
  // arguments are in host order: 0xC0000204 gives 192.0.2.4.
  R.sin_family = AF_INET;
  R.sin_port = htons(APortHote);
  R.sin_addr.s_addr = htonl(AAdresseHote);
  return R;
}

String TexteAdresseSocket(const TypeAdresseSocket& AAdresse) {
  char Texte[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &AAdresse.sin_addr, Texte, sizeof Texte);
  return Utf8VersString(Texte);
}

void TypeInfosEchange::EcrireOctets(Byte* ADestination) const {
  EcrireIntegerLE(ADestination, IdentConnexion);
  ADestination[4] = Genre;
}

// Reads 5 bytes at ASource and leaves AdministrateursSeulement as it was, since that flag does not
// travel.
void TypeInfosEchange::LireOctets(const Byte* ASource) {
  IdentConnexion = LireIntegerLE(ASource);
  Genre = static_cast<TypeGenreEchange>(ASource[4]);
}

void TypeInfosFluxDonnees::InitialiserClair() {
  Format.fill(0);
  DefinirEntree(CFluxEmission, CFormatFluxClair, u"");
  DefinirEntree(CFluxReception, CFormatFluxClair, u"");
}

String TypeInfosFluxDonnees::Cle(Integer AEntree) const {
  TypeChaineCourte60 LCle;
  // The key text follows the format byte of its entry: entry 0 has it at offset 1, entry 1 at 128
  // + 1 = 129.
  LCle.LireOctets(Format.data() + TailleEntree * static_cast<size_t>(AEntree) + 1);
  return String(LCle.TexteBorne());
}

void TypeInfosFluxDonnees::DefinirEntree(Integer AEntree, Byte AFormat, StringView ACle) {
  Byte* Entree = Format.data() + TailleEntree * static_cast<size_t>(AEntree);
  // The whole entry is cleared first, so that a shorter key keeps no tail of the previous one and
  // the padding stays zero. AEntree must be 0 or 1, the two entries that Format has room for.
  std::memset(Entree, 0, TailleEntree);
  Entree[0] = AFormat;
  TypeChaineCourte60(ACle).EcrireOctets(Entree + 1);
}

bool EstArretServeurNecessaire(const std::exception& AException) {
  // A cast across the hierarchy: the exception's dynamic type is searched for the interface, which
  // need not be related to std::exception.
  return dynamic_cast<const IArretServeurNecessaire*>(&AException) != nullptr;
}

// ---------------------------------------------------------------------------------------------
// The order table

namespace {

template <class T>
Integer Comparer3(T A, T B) {
  // Two comparisons rather than a subtraction, which would wrap on unsigned values: 1 against
  // 0xFFFFFFFF gives -1.
  return (A > B) - (A < B);
}

}  // namespace

TXiOrdreReseau::TXiOrdreReseau() {
  FIndexOrdreID = CreerIndexAvecComparaison(
      true, [](const TypeOrdreReseau& A, const TypeOrdreReseau& B, Integer) { return Comparer3(A.OrdreID, B.OrdreID); });
}

bool TXiOrdreReseau::AjouterOrdre(Cardinal AOrdreID, const String& ANom, TypeTraitementOrdre ATraitement,
                                  Cardinal ATailleMax, Cardinal ATailleMin) {
  TypeOrdreReseau Ordre;
  Ordre.OrdreID = AOrdreID;
  // The index compares OrdreID alone, so the fields not yet filled do not matter to this search.
  if (FIndexOrdreID->NumeroDeCle(Ordre) != 0) return false;
  Ordre.Nom = ANom;
  // Both bounds are capped, so a maximum of 0xFFFFFFFF is stored as 0xC800000.
  Ordre.TailleMin = std::min(ATailleMin, CTailleMaxOrdre);
  Ordre.TailleMax = std::min(ATailleMax, CTailleMaxOrdre);
  Ordre.TraitementOrdre = std::move(ATraitement);
  return Creer(Ordre) != 0;
}

bool TXiOrdreReseau::ChercherOrdre(Cardinal AOrdreID, TypeOrdreReseau& AOrdre) const {
  TypeOrdreReseau Cle;
  Cle.OrdreID = AOrdreID;
  const Cardinal Numero = FIndexOrdreID->NumeroDeCle(Cle);
  // An unknown code stops at the first test and leaves AOrdre untouched.
  return Numero != 0 && LireSiExiste(Numero, AOrdre);
}

bool TXiOrdreReseau::AppelerTraitement(const TypeOrdreReseau& AOrdre, const TypeAdresseSocket& AAdresse,
                                       const TypeInfosEchange& AInfos, const Byte* AParametre, Cardinal ATaille) {
  // Tested first, because calling an empty std::function would throw std::bad_function_call
  // instead of giving false.
  if (!AOrdre.TraitementOrdre) return false;
  try {
    return AOrdre.TraitementOrdre(AAdresse, AInfos, AOrdre.OrdreID, AParametre, ATaille);
  } catch (const Exception& E) {
    // The bare throw keeps the exception's dynamic type, which callers further up need in order to
    // recognise the stop request in their turn.
    if (EstArretServeurNecessaire(E)) throw;
    return false;
  }
}

// ---------------------------------------------------------------------------------------------
// Peers (every key compares unsigned on its field's width)

TXiClientConnecte::TXiClientConnecte() {
  using T = const TypeClientIP&;
  // Idents are signed but ordered as Cardinal, so -1 counts as 0xFFFFFFFF and sorts after the
  // positive ones.
  FIndexIdentConnexion = CreerIndexAvecComparaison(true, [](T A, T B, Integer) {
    return Comparer3(static_cast<Cardinal>(A.IdentConnexion), static_cast<Cardinal>(B.IdentConnexion));
  });
  // In the two-field comparisons N is the number of key fields to compare: with 1 the second field
  // is ignored and all records sharing the first one match. Here the operands of the first field
  // are swapped, so kind 2 comes before kind 1, while users within a kind ascend.
  FIndexUtilisateur = CreerIndexAvecComparaison(false, [](T A, T B, Integer N) {
    const Integer R = Comparer3(B.GenreUtilisateur, A.GenreUtilisateur);  // descending
    return R != 0 || N == 1 ? R : Comparer3(A.IdentUtilisateur, B.IdentUtilisateur);
  });
  FIndexSocket = CreerIndexAvecComparaison(false, [](T A, T B, Integer N) {
    const Integer R = Comparer3(static_cast<Cardinal>(A.SocketClient), static_cast<Cardinal>(B.SocketClient));
    return R != 0 || N == 1 ? R : Comparer3(static_cast<Cardinal>(A.IdentConnexion), static_cast<Cardinal>(B.IdentConnexion));
  });
  FIndexIdentConnexionServeur = CreerIndexAvecComparaison(false, [](T A, T B, Integer) {
    return Comparer3(static_cast<Cardinal>(A.IdentConnexionServeur), static_cast<Cardinal>(B.IdentConnexionServeur));
  });
  FIndexParent = CreerIndexAvecComparaison(false, [](T A, T B, Integer N) {
    const Integer R =
        Comparer3(static_cast<Cardinal>(A.IdentConnexionParent), static_cast<Cardinal>(B.IdentConnexionParent));
    return R != 0 || N == 1 ? R : Comparer3(static_cast<Cardinal>(A.IdentConnexion), static_cast<Cardinal>(B.IdentConnexion));
  });
  FIndexAdresse =
      CreerIndexAvecComparaison(false, [](T A, T B, Integer) { return ComparerAdressesSocket(A.Adresse, B.Adresse); });
  FIndexGenreProfil = CreerIndexAvecComparaison(false, [](T A, T B, Integer N) {
    const Integer R = Comparer3(A.GenreClient, B.GenreClient);
    return R != 0 || N == 1 ? R : Comparer3(A.IdentProfilServeur, B.IdentProfilServeur);
  });
}

namespace {

template <class TTable, class TRecord>
Cardinal LireNumero(const TTable& ATable, Cardinal ANumero, TRecord& AClient) {
  // With number 0 AClient keeps its contents, so a caller must test the returned number before
  // using the record.
  if (ANumero != 0) ATable.LireSiExiste(ANumero, AClient);
  return ANumero;
}

}  // namespace

Cardinal TXiClientConnecte::NumeroDeIdentConnexion(Integer AIdent) const {
  // The key record is made once per thread, since a broadcast looks up every connection. It
  // only ever carries an ident: no login, password or flow key is written into it, and the
  // search reads it only, so it holds nothing to wipe.
  static thread_local TypeClientIP Cle;
  Cle.IdentConnexion = AIdent;
  return FIndexIdentConnexion->NumeroDeCle(Cle);
}

const TypeClientIP* TXiClientConnecte::ClientDeIdentConnexion(Integer AIdent) const {
  // Gives the address of the record inside its article, so no TypeClientIP is copied, unlike the
  // Chercher... methods, which fill the caller's record.
  const TArticle<TypeClientIP>* Article = GetArticle(NumeroDeIdentConnexion(AIdent), gaNil);
  return Article ? &Article->FContenu : nullptr;
}

Cardinal TXiClientConnecte::ChercherParIdentConnexion(Integer AIdent, TypeClientIP& AClient) const {
  return LireNumero(*this, NumeroDeIdentConnexion(AIdent), AClient);
}

Cardinal TXiClientConnecte::ChercherParAdresse(const TypeAdresseSocket& AAdresse, TypeClientIP& AClient) const {
  TypeClientIP Cle;
  // The port is part of the key: two peers behind one IPv4 address but on different ports are
  // distinct.
  Cle.Adresse = AAdresse;
  return LireNumero(*this, FIndexAdresse->NumeroDeCle(Cle), AClient);
}

Cardinal TXiClientConnecte::ChercherParSocket(int ASocket, TypeClientIP& AClient) const {
  TypeClientIP Cle;
  Cle.SocketClient = ASocket;
  // Compares the socket only. The key's IdentConnexion is still 0, and a search on both fields
  // would miss the connection.
  return LireNumero(*this, FIndexSocket->NumeroDeCle(Cle, 1), AClient);
}

TCardinalDynArray TXiClientConnecte::NumerosConnexionsFilles(Integer AIdent) const {
  TypeClientIP Cle;
  Cle.IdentConnexionParent = AIdent;
  TCardinalDynArray R;
  for (Cardinal Numero : FIndexParent->ListeNumerosDeCle(Cle, 1)) {
    TypeClientIP Client;
    // A connection that is its own parent is a direct one and is skipped. If 7, 8 and 9 all have
    // parent 7, asking for 7 returns the numbers of 8 and 9.
    if (LireSiExiste(Numero, Client) && Client.IdentConnexion != Client.IdentConnexionParent) R.push_back(Numero);
  }
  return R;
}

TXiClientPresent::TXiClientPresent() {
  using T = const TypeClientIP&;
  FIndexAdresse =
      CreerIndexAvecComparaison(true, [](T A, T B, Integer) { return ComparerAdressesSocket(A.Adresse, B.Adresse); });
  FIndexIdentConnexion = CreerIndexAvecComparaison(true, [](T A, T B, Integer) {
    return Comparer3(static_cast<Cardinal>(A.IdentConnexion), static_cast<Cardinal>(B.IdentConnexion));
  });
}

Cardinal TXiClientPresent::NumeroDeAdresse(const TypeAdresseSocket& AAdresse) const {
  TypeClientIP Cle;
  Cle.Adresse = AAdresse;
  return FIndexAdresse->NumeroDeCle(Cle);
}

Cardinal TXiClientPresent::NumeroDeIdentConnexion(Integer AIdent) const {
  TypeClientIP Cle;
  Cle.IdentConnexion = AIdent;
  return FIndexIdentConnexion->NumeroDeCle(Cle);
}

TXiClientAContacter::TXiClientAContacter() {
  FIndexWinSocket = CreerIndexAvecComparaison(true, [](const TypeClientAContacter& A, const TypeClientAContacter& B,
                                                       Integer) {
    // A record without a socket holds -1, which compares as 0xFFFFFFFF and so sorts after real
    // descriptors.
    return Comparer3(static_cast<Cardinal>(A.WinSocket), static_cast<Cardinal>(B.WinSocket));
  });
}

Cardinal TXiClientAContacter::NumeroDeSocket(int AWinSocket) const {
  TypeClientAContacter Cle;
  Cle.WinSocket = AWinSocket;
  return FIndexWinSocket->NumeroDeCle(Cle);
}

// ---------------------------------------------------------------------------------------------
// Server events, host names

String TPublisherServeur::EvenementServeur(TypeEvenementServeur AEvt) {
  // The null pointer only carries the enumeration's type to select its description. The ordinal
  // then picks the name: 12 gives "ES_OnChargementBase".
  return InfosEnumeration(static_cast<TypeEvenementServeur*>(nullptr)).Valeurs.at(AEvt);
}

TRef<IServeur> GetServeur() {
  TRef<IServeur> R;
  // The result stays nil both when nothing is registered under the identifier and when the
  // extension found does not offer IServeur.
  if (TRef<IInterface> Extension = TSingletonDictionnaireExtensions::GetExtension(IServeur::IID))
    R = Supports<IServeur>(Extension);
  return R;
}

String NomMachineLocale() {
  char Nom[HOST_NAME_MAX + 1] = {};
  // The buffer is zeroed and its last byte withheld from gethostname, because a truncated name is
  // not guaranteed to be terminated.
  if (gethostname(Nom, sizeof Nom - 1) != 0) throw Exception(Texte(SEchecNomMachineLocale));
  return Utf8VersString(Nom);
}

bool PortDeService(const String& ANomService, const char* AProtocole, Word& APort) {
  servent Entree{};
  servent* Resultat = nullptr;
  char Tampon[1024];
  const std::string Nom = StringVersUtf8(ANomService);
  // Both tests are needed: an unknown service can return 0 with a null Resultat. APort is written
  // only on success.
  if (getservbyname_r(Nom.c_str(), AProtocole, &Entree, Tampon, sizeof Tampon, &Resultat) != 0 || !Resultat)
    return false;
  // s_port is an int holding a 16-bit value in network order, hence the narrowing before the swap.
  APort = ntohs(static_cast<uint16_t>(Resultat->s_port));
  return true;
}

bool PortDeTexte(const String& ATexte, const char* AProtocole, Word& APort) {
  const std::string Texte = StringVersUtf8(ATexte);
  unsigned Valeur = 0;
  const auto [Fin, Erreur] = std::from_chars(Texte.data(), Texte.data() + Texte.size(), Valeur);
  // The number must take up the whole text and fit a Word. "8080" is accepted, while "80a", "-1",
  // "70000" and an empty text go on to the search by service name.
  if (!Texte.empty() && Erreur == std::errc() && Fin == Texte.data() + Texte.size() && Valeur <= 0xFFFF) {
    APort = static_cast<Word>(Valeur);
    return true;
  }
  return PortDeService(ATexte, AProtocole, APort);
}

std::vector<Cardinal> ListerAdressesLocales() {
  std::vector<Cardinal> R;
  ifaddrs* Liste = nullptr;
  // A failed enumeration gives an empty list, just as a machine without IPv4 addresses does.
  if (getifaddrs(&Liste) != 0) return R;
  for (ifaddrs* I = Liste; I; I = I->ifa_next)
    if (I->ifa_addr && I->ifa_addr->sa_family == AF_INET)
      R.push_back(ntohl(reinterpret_cast<const sockaddr_in*>(I->ifa_addr)->sin_addr.s_addr));
  freeifaddrs(Liste);
  return R;
}

}  // namespace qv
