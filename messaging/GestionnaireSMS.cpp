/*
 * Talks to the SMS gateway by posting encrypted XML documents and reading the encrypted answers.
 * An operation builds its request in FXMLDoc, header first and then its entries, and calls Poster,
 * which replaces that document with the answer; the answer is then judged and, for the updates,
 * read into the caller's table. FXMLDoc is thus request and answer in turn, so the order of these
 * steps matters. Sending and listing work by lots, one exchange per lot. The host, port, protocol
 * and tracing come from the current common options, while GestionnaireSMS() picks the protocol
 * version.
 */
#include "messaging/GestionnaireSMS.h"

#include <atomic>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/config/DonneesApplication.h"
#include "core/config/I_PersistanceParametresApplicatif.h"
#include "core/config/JournalEvenements.h"
#include "core/config/OptionsCommunProduits.h"
#include "core/systeme/ClientHttp.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "messaging/CryptageSMS.h"

namespace qv {

namespace {

constexpr char16_t CRC[] = u"\r\n";

// Clear text must be asked for exactly: " HTTP " selects http, while another value, such as a
// misspelt "htp", falls back to https.
bool EnHttps() { return ComparerChainesSansCasse(Trim(OptionsCommunProduitsCourantes.SMS.Protocole), u"http") != 0; }

// The choice of clear http, journalled once per run, on the loop (an exchange may run as a job).
void SignalerHttpEnClair() {
  static std::atomic<bool> Signale{false};
  // exchange sets the flag and returns its former value in one step, so of two jobs arriving
  // together only one journals.
  if (Signale.exchange(true)) return;
  const auto Journaliser = [] { AjouterEvenementSiPublie(u"Sécurité", u"Informations", Texte(SServeurSMSEnClair), {}, 1); };
  if (Application().SurThreadBoucle())
    Journaliser();
  else
    Application().Poster(Journaliser);
}

String Hote(bool AModeTest) { return AModeTest ? OptionsCommunProduitsCourantes.SMS.NomServeurTest : String(CNomServeurSMS); }

// The protocol decides the port only outside test mode; in test mode the configured port is used
// for http and https alike.
Word Port(bool AModeTest) {
  if (!AModeTest) return EnHttps() ? 443 : 80;
  const Integer P = OptionsCommunProduitsCourantes.SMS.PortServeurTest;
  // Checked before the cast to Word, which would silently turn 70000 into 4464.
  if (P < 1 || P > 65535) throw Exception(Texte(SPortServeurSMSIncorrect, {P}));
  return static_cast<Word>(P);
}

String EnDecimal(Int64 AValeur) { return IntToStr(AValeur); }

// The first characters of a message, a surrogate pair never cut in two.
String Debut(const String& ATexte, size_t ALongueur) {
  if (ATexte.size() <= ALongueur) return ATexte;
  size_t L = ALongueur;
  // The length counts UTF-16 units. If the last unit kept is a high surrogate, its other half
  // would be cut off, so it is dropped as well: a limit of 5 that falls inside a pair gives 4
  // units.
  if (L > 0 && ATexte[L - 1] >= 0xD800 && ATexte[L - 1] <= 0xDBFF) --L;
  return ATexte.substr(0, L);
}

// A text "yyyy-mm-dd" found in the text, at its first place; false when none is a date.
bool PremiereDateAMJ(const String& ATexte, TDateTime& ADate) {
  const auto Chiffres = [&](size_t ADe, size_t ANombre) {
    for (size_t I = ADe; I < ADe + ANombre; ++I)
      if (!EstChiffre(ATexte[I])) return false;
    return true;
  };
  const auto Nombre = [&](size_t ADe, size_t ANombre) {
    // At most four digits are read, so the value stays within 9999 and fits a Word.
    Word N = 0;
    for (size_t I = ADe; I < ADe + ANombre; ++I) N = static_cast<Word>(N * 10 + (ATexte[I] - u'0'));
    return N;
  };
  // Writing the bound as I + 10 avoids subtracting from the size of a shorter text, which would
  // wrap. In "Fin 2024-05-31" the match is at 4. The first group of this shape decides: if it is
  // no real date, as in "2024-13-45", the result is false and the rest of the text is not
  // searched.
  for (size_t I = 0; I + 10 <= ATexte.size(); ++I)
    if (Chiffres(I, 4) && ATexte[I + 4] == u'-' && Chiffres(I + 5, 2) && ATexte[I + 7] == u'-' && Chiffres(I + 8, 2))
      return TryEncodeDate(Nombre(I, 4), Nombre(I + 5, 2), Nombre(I + 8, 2), ADate);
  return false;
}

// Three numbers separated by "-": year, month, day.
bool DateAMJ(const String& ATexte, TDateTime& ADate) {
  // Stricter than PremiereDateAMJ on what surrounds the date, as the whole trimmed text must be
  // the date, but looser on digits: "2024-5-3" is accepted.
  const String T(Trim(ATexte));
  const size_t P1 = T.find(u'-');
  const size_t P2 = P1 == String::npos ? String::npos : T.find(u'-', P1 + 1);
  if (P2 == String::npos) return false;
  Int64 A = 0, M = 0, J = 0;
  // The ranges are checked before the casts to Word below. A day such as 31 February passes here
  // and is left to TryEncodeDate.
  if (!EssayerEntierDecimal(StringView(T).substr(0, P1), A, 1, 9999) ||
      !EssayerEntierDecimal(StringView(T).substr(P1 + 1, P2 - P1 - 1), M, 1, 12) ||
      !EssayerEntierDecimal(StringView(T).substr(P2 + 1), J, 1, 31))
    return false;
  return TryEncodeDate(static_cast<Word>(A), static_cast<Word>(M), static_cast<Word>(J), ADate);
}

// Day first, zero-padded, with the application's separator: 5 March 2024 gives "05/03/2024" when
// that separator is "/".
String DateCourte(TDateTime ADate) {
  Word A = 0, M = 0, J = 0;
  DecodeDate(ADate, A, M, J);
  const String S(1, FormatSettings().DateSeparator);
  return Format(u"%.2d%s%.2d%s%.4d", {J, S, M, S, A});
}

String DateISO(TDateTime ADate) {
  Word A = 0, M = 0, J = 0;
  DecodeDate(ADate, A, M, J);
  return Format(u"%.4d-%.2d-%.2d", {A, M, J});
}

// Reverses the four bytes, so that 0x00112233 becomes 0x33221100. URLPourEtats applies it to each
// colour before writing it in hexadecimal.
Cardinal OctetsInverses(Cardinal C) {
  return (C >> 24) | ((C >> 8) & 0xFF00u) | ((C << 8) & 0xFF0000u) | (C << 24);
}

// The failure's text of an operation: its first line, the advice, the detail.
String TexteEchec(const TResourceString& APremiereLigne, const String& ADetail) {
  return Texte(APremiereLigne) + CRC + ConseilsCommunicationSMS() + CRC + CRC + Texte(SDetailErreurRenvoyee) + CRC + ADetail;
}

// Same rethrow as for an exception_ptr elsewhere, but the text of a standard exception is
// converted from UTF-8, and an exception of an unknown type gives an empty detail.
String MessageException(std::exception_ptr AException) {
  try {
    std::rethrow_exception(AException);
  } catch (const Exception& E) {
    return E.Message();
  } catch (const std::exception& E) {
    return Utf8VersString(E.what());
  } catch (...) {
  }
  return {};
}

// Overwrites the code, title and text together, so nothing of an earlier outcome remains in them;
// the contract date is left alone.
void Echec(TypeRetourSMS& ARetour, const TResourceString& APremiereLigne, std::exception_ptr AException) {
  ARetour.CodeErreur = CRSS_Erreur;
  ARetour.TitreErreur = Texte(SErreurCommunicationSMS);
  ARetour.TexteErreur = TexteEchec(APremiereLigne, MessageException(AException));
}

// The number of entries an operation may take: those the caller gives, within the table.
Cardinal Borne(Cardinal ANombre, const TypeTabSMS& ATabSMS) {
  // The smallest of the three wins: 10 announced for a table of 3 gives 3. The loops over T[N - 1]
  // rely on this bound, as they make no check of their own.
  return static_cast<Cardinal>(std::min<size_t>({ANombre, ATabSMS.size(), CTailleTabSMS}));
}

}  // namespace

String ConseilsCommunicationSMS() {
  return Texte(SConseilVerifiez) + CRC + Texte(SConseilConnexion) + CRC + Texte(SConseilProxy);
}

// Creates a new manager at each call, owned by the caller, so concurrent jobs do not share an
// FXMLDoc. The version is not defaulted: a value other than 20 or 30 raises, and the caller must
// expect it.
std::unique_ptr<TGestionnaireSMS> GestionnaireSMS() {
  const bool ModeTest = OptionsCommunProduitsCourantes.SMS.ModeTest;
  switch (const Integer V = OptionsCommunProduitsCourantes.SMS.VersionGestionnaireSMS) {
    case 20:
      return std::make_unique<TGestionnaireSMSV20>(ModeTest);
    case 30:
      return std::make_unique<TGestionnaireSMSV30>(ModeTest);
    default:
      throw Exception(Texte(SVersionSMSInexistante, {V}));
  }
}

// Common to both versions. FRequeteEtatsSMS is not set here, and URLPourEtats takes its being
// empty as a sign that the version has no such page.
void TGestionnaireSMS::Initialiser() {
  FRequeteEnvoiSMS = u"/requetes_entrantes/req_sms.php";
  FRequeteMajSMS = u"/requetes_entrantes/req_maj.php";
  FRequeteMajGlobaleSMS = u"/4DACTION/ISMS_REQUETE_MAJGLOBALE";
  FRequeteDateEcheanceSMS = u"/requetes_entrantes/req_echeance_contrat.php";
  FRequeteFacturesSMS = u"/requetes_entrantes/req_factures.php?rne=%s";
}

// The common paths come first, so that a version can add to or replace them. FVersionISMS ends up
// in the VERSION attribute of the requests.
template <>
void TGestionnaireSMSVersion<false>::Initialiser() {
  TGestionnaireSMS::Initialiser();
  FVersionISMS = u"2.0";
}

template <>
void TGestionnaireSMSVersion<true>::Initialiser() {
  TGestionnaireSMS::Initialiser();
  FVersionISMS = u"3.0";
  // Thirteen arguments, in the order URLPourEtats gives them: four texts, two numbers, seven
  // colours. A change to one side must be made to the other.
  FRequeteEtatsSMS =
      u"/index?produit=%s&noref=%s&datedebut=%s&datefin=%s&genre=%d&hauteur=%d&cLight=0x%.8x&cLegere=0x%.8x"
      u"&cClaire=0x%.8x&cMoyen1=0x%.8x&cMoyen2=0x%.8x&cFoncee=0x%.8x&cSombre=0x%.8x";
}

String TGestionnaireSMS::URLBase() const {
  const bool Https = EnHttps();
  // The port is written even when it is the protocol's usual one, as in ":443". In test mode,
  // building the address raises if the configured port is out of range.
  return Format(u"%s://%s:%d", {String(Https ? u"https" : u"http"), Hote(FModeTest), Integer(Port(FModeTest))});
}

String TGestionnaireSMS::URLPourFacture(const String& ARNE) const {
  return URLBase() + Format(FRequeteFacturesSMS, {ARNE});
}

String TGestionnaireSMS::URLPourEtats(const String& AProduit, const String& AReference, TDateTime ADebut, TDateTime AFin,
                                      Integer AGenre, Integer AHauteur, const std::array<Cardinal, 7>& C) const {
  // Without a page for this version, the gateway's base address is returned instead of an error.
  if (FRequeteEtatsSMS.empty()) return URLBase();
  return URLBase() + Format(FRequeteEtatsSMS, {AProduit, AReference, DateISO(ADebut), DateISO(AFin), AGenre, AHauteur,
                                               OctetsInverses(C[0]), OctetsInverses(C[1]), OctetsInverses(C[2]),
                                               OctetsInverses(C[3]), OctetsInverses(C[4]), OctetsInverses(C[5]),
                                               OctetsInverses(C[6])});
}

// ---------------------------------------------------------------------------------------------
// Documents

void TGestionnaireSMS::PreparerEnteteCommune(const TypeEnteteSMS& E, bool AVersion30) {
  // Starts a new document and discards what FXMLDoc held, be it the previous lot's request or its
  // answer. This call must therefore come before the entries are added, and be repeated for each
  // lot.
  FXMLDoc.emplace(u"ISMS");
  TNoeudXml R = FXMLDoc->Racine();
  R.DefinirAttribut(u"VERSION", FVersionISMS);
  R.DefinirAttribut(u"CLIENT", E.NoClient);
  R.DefinirAttribut(u"ETABLISSEMENT", E.NoEtablissement);
  R.DefinirAttribut(u"PRODUIT", E.Produit);
  R.DefinirAttribut(u"VERSIONPRODUIT", EnDecimal(E.Version));
  R.DefinirAttribut(u"SOUSVERSION", EnDecimal(E.SousVersion));
  R.DefinirAttribut(u"RELEASE", EnDecimal(E.Release));
  R.DefinirAttribut(u"SOUSRELEASE", EnDecimal(E.SousRelease));
  // The five attributes below are written for version 3.0 only.
  if (!AVersion30) return;
  R.DefinirAttribut(u"IDENTUTILISATEUR", EnDecimal(E.IdentUtilConnecte));
  R.DefinirAttribut(u"NOMUTILISATEUR", E.NomUtilConnecte);
  R.DefinirAttribut(u"CATEGORIESMSTYPE", E.NomCategorieSMSType);
  R.DefinirAttribut(u"IPLOCALE", E.IpLocale);
  R.DefinirAttribut(u"NOMSMSTYPE", E.LibelleSMSType);
}

bool TGestionnaireSMS::PreparerEnvoiCommun(const TypeEnteteSMS& E, Cardinal APremier, Cardinal ANombre, TypeTabSMS& T,
                                           bool AVersion30) {
  TNoeudXml R = FXMLDoc->Racine();
  bool Ajoute = false;
  // Entries are numbered from 1: APremier 101 with ANombre 100 covers T[100] to T[199]. The caller
  // must keep that range within the table.
  for (Cardinal N = APremier; N < APremier + ANombre; ++N) {
    TypeSMS& S = T[N - 1];
    // An incomplete entry is marked and skipped without stopping the lot. The text names the first
    // thing missing, in the order identifier, telephone, message.
    if (S.ID.empty() || S.Telephone.empty() || S.MessageSMS.empty()) {
      S.CodeStatut = CStatutSMSInvalide;
      S.Erreur = Texte(S.ID.empty() ? SIDSMSManquant : S.Telephone.empty() ? STelephoneSMSManquant : SMessageSMSVide);
      continue;
    }
    TNoeudXml Element = R.AjouterElement(u"SMS");
    Element.DefinirAttribut(u"VTSMID", S.ID);
    Element.DefinirAttribut(u"TEL", S.Telephone);
    if (AVersion30) {
      Element.DefinirAttribut(u"CODEGENREDESTINATAIRE", EnDecimal(S.GenreRessourceInt));
      Element.DefinirAttribut(u"GENREDESTINATAIRE", S.GenreRessourceStr);
      Element.DefinirAttribut(u"NOMDESTINATAIRE", u"");
      Element.DefinirAttribut(u"CLASSECIBLE", u"");
      Element.DefinirAttribut(u"NOMCIBLE", u"");
      // The root already carries the header's label and category, so an entry states its own only
      // where they differ.
      if (S.LibelleSMSType != E.LibelleSMSType) Element.DefinirAttribut(u"NOMMODELESMS", S.LibelleSMSType);
      if (S.NomCategorieSMSType != E.NomCategorieSMSType)
        Element.DefinirAttribut(u"CATEGORIEMODELESMS", S.NomCategorieSMSType);
    }
    // Only the text sent is shortened; the caller's entry keeps the full message.
    Element.AjouterTexte(Debut(S.MessageSMS, CLongueurMaxSMS));
    // Set before the exchange. EnvoyerSMS does not read the answer back into the table, so this is
    // the status its caller finds after a successful sending.
    S.CodeStatut = CStatutSMSEnAttente;
    S.Erreur.clear();
    Ajoute = true;
  }
  // False means that the lot has no usable entry and there is nothing to post.
  return Ajoute;
}

void TGestionnaireSMS::PreparerMajCommune(Cardinal APremier, Cardinal ANombre, const TypeTabSMS& T) {
  TNoeudXml Maj = FXMLDoc->Racine().AjouterElement(u"MAJ");
  for (Cardinal N = APremier; N < APremier + ANombre; ++N) {
    const TypeSMS& S = T[N - 1];
    // An entry without an identifier is left out of the request, so the answer may hold fewer
    // entries than were asked for.
    if (S.ID.empty()) continue;
    TNoeudXml Element = Maj.AjouterElement(u"SMS");
    Element.DefinirAttribut(u"VTSMID", S.ID);
    Element.DefinirAttribut(u"TEL", S.Telephone);
  }
}

void TGestionnaireSMS::PreparerMajGlobaleCommune(TDateTime ADebut, TDateTime AFin) {
  TNoeudXml Maj = FXMLDoc->Racine().AjouterElement(u"MAJ_GLOBALE");
  Maj.DefinirAttribut(u"DATE_DEBUT", DateCourte(ADebut));
  Maj.DefinirAttribut(u"DATE_FIN", DateCourte(AFin));
}

// APosition is the zero-based place of the next entry, and is advanced so that successive lots
// follow one another: starting at 100, two SMS elements fill T[100] and T[101] and leave 102.
// Without a document it does not move.
void TGestionnaireSMS::LireReponseCommune(TypeTabSMS& T, Cardinal& APosition) {
  if (!FXMLDoc) return;
  for (const TNoeudXml& E : FXMLDoc->Racine().Enfants()) {
    if (!E.EstElement() || E.Nom() != u"SMS") continue;
    // The table's end: the gateway's further entries are ignored.
    if (APosition >= CTailleTabSMS) break;
    // The table grows by one entry only when needed. An existing entry is overwritten in the
    // fields read below and keeps its others.
    if (T.size() <= APosition) T.resize(APosition + 1);
    TypeSMS& S = T[APosition];
    S.ID = E.Attribut(u"VTSMID");
    S.Telephone = E.Attribut(u"TEL");
    Int64 Statut = 0;
    // An absent or unreadable status becomes 0, and the cost below follows the same rule. The cost
    // is parsed with the application's decimal separator.
    S.CodeStatut = EssayerEntierDecimal(E.Attribut(u"STATUT"), Statut, INT32_MIN, INT32_MAX) ? static_cast<Integer>(Statut) : 0;
    S.Erreur = E.Attribut(u"ERREUR");
    double Cout = 0;
    S.Cout = EssayerReelDecimal(E.Attribut(u"COUT"), FormatSettings().DecimalSeparator, Cout) ? Cout : 0;
    S.MessageSMS = E.Texte();
    ++APosition;
  }
}

bool TGestionnaireSMS::ReponseCommuneEstOK(TypeRetourSMS& ARetour, bool AVerifierVersion) {
  // Assumed to be a failure from the start, so the early returns need only set their text; case 0
  // alone turns it into CRSS_OK.
  ARetour.CodeErreur = CRSS_Erreur;
  if (!FXMLDoc) {
    ARetour.TexteErreur = Texte(SServeurSMSNeRepondPas) + CRC + Texte(SContacterAssistanceSMS);
    return false;
  }
  const TNoeudXml R = FXMLDoc->Racine();
  if (AVerifierVersion && R.Attribut(u"VERSION") != u"2.0") {
    ARetour.TexteErreur = Texte(SIncidentServeurSMS) + CRC + Texte(SContacterAssistanceSMS);
    return false;
  }
  String Reponse, Message;
  // Read before the code because case 4 and the unknown errors quote it. Its absence is not an
  // error by itself, unlike that of REPONSE.
  TexteEnfant(R, u"MESSAGE", Message);
  if (!TexteEnfant(R, u"REPONSE", Reponse)) {
    ARetour.TexteErreur = Texte(SContacterAssistanceSMS);
    return false;
  }
  Int64 Code = -1;
  // A code that is not a number is forced to -1, which has no case of its own and so falls to the
  // unknown error, quoting the raw text.
  if (!EssayerEntierDecimal(Reponse, Code, INT32_MIN, INT32_MAX)) Code = -1;
  const String Inconnue = Texte(SErreurInconnueSMS, {Reponse, Message});
  switch (Code) {
    case 0:
      ARetour.CodeErreur = CRSS_OK;
      ARetour.TexteErreur.clear();
      return true;
    case 1:
      ARetour.CodeErreur = CRSS_ClientNonAutorise;
      ARetour.TexteErreur = Texte(SClientSMSNonAutorise);
      return false;
    case 2:
      ARetour.CodeErreur = CRSS_ClientNonReference;
      ARetour.TexteErreur = Texte(SClientSMSNonReference);
      return false;
    case 3:
      ARetour.CodeErreur = CRSS_ContratResilie;
      ARetour.TexteErreur = Texte(SContratSMSResilie);
      return false;
    case 4: {
      TDateTime Date = 0;
      // The expiry is accepted only with a date found in the message, as in "... 2024-05-31".
      // Otherwise the code stays CRSS_Erreur and DateFinContrat is not touched.
      if (PremiereDateAMJ(Message, Date)) {
        ARetour.CodeErreur = CRSS_ContratExpire;
        ARetour.DateFinContrat = Date;
        ARetour.TexteErreur = Message;
      } else {
        ARetour.TexteErreur = Inconnue;
      }
      return false;
    }
    default:
      ARetour.TexteErreur = Inconnue;
      return false;
  }
}

// ---------------------------------------------------------------------------------------------
// Posting

void TGestionnaireSMS::Poster(const String& AChemin, const char16_t* ATraceRequete, const char16_t* ATraceReponse) {
  const auto& Options = OptionsCommunProduitsCourantes.SMS;
  const auto Tracer = [&](const char16_t* ANom) {
    // There may be no document to trace, so this is tested before it is serialised.
    if (!FXMLDoc) return;
    const std::string Octets = FXMLDoc->VersOctets();
    // Owner-readable only: the traces hold the recipients' numbers.
    EcrireFichierAtomique(TPath::Make(RepertoireDonneesApplication(), ANom), Octets.data(), Octets.size(), 0600);
  };
  // Traced before encryption, so the file shows the request as it was built.
  if (Options.TracerEnvoi) Tracer(ATraceRequete);
  // With sending off, nothing is exchanged and FXMLDoc still holds the request. This is why
  // EnvoyerSMS and GetDateEcheance test the same option before they judge an answer.
  if (Options.Envoyer) {
    const bool Https = EnHttps();
    if (!Https) SignalerHttpEnClair();
    const TBytes Corps = CrypterSMS(FXMLDoc->VersOctets(false));
    TClientHttp Client(nullptr, Hote(FModeTest), Port(FModeTest));
    TRequeteHttp Requete(Client, u"POST", AChemin, Https);
    // These settings must precede Executer. The size limit bounds the body received, and the same
    // limit is given to the parser for the decrypted text. Redirections are refused, so the
    // request goes to no host but the chosen one.
    Requete.SetTailleMaximaleReponse(CTailleMaxReponseSMS);
    Requete.SetSuivreRedirections(false);
    if (!Options.FichierAutorites.empty()) Requete.SetFichierAutorites(Options.FichierAutorites);
    Requete.Executer(Corps, u"Content-Type: application/xml");
    const std::string Reponse = DecrypterSMS(Requete.Reponse());
    // The request is dropped before the answer is parsed: if Analyser raises, FXMLDoc is left
    // empty and the request cannot be taken for an answer.
    FXMLDoc.reset();
    FXMLDoc.emplace(TDocumentXml::Analyser(Reponse, CTailleMaxReponseSMS));
  }
  if (Options.TracerReponse) Tracer(ATraceReponse);
}

// ---------------------------------------------------------------------------------------------
// Operations

bool TGestionnaireSMS::EnvoyerSMS(const TypeEnteteSMS& AEnteteSMS, Cardinal ANombreSMS, TypeTabSMS& ATabSMS,
                                  TypeRetourSMS& ARetour) {
  const Cardinal Nombre = Borne(ANombreSMS, ATabSMS);
  if (Nombre == 0) {
    ARetour.TexteErreur = Texte(SAucunSMSEnvoye);
    ARetour.TitreErreur.clear();
    ARetour.CodeErreur = CRSS_Erreur;
    return false;
  }
  // Set in advance because ReponseCommuneEstOK fills the code and text but no title. It remains
  // after a success too, so the outcome must be read from the returned value or the code.
  ARetour.TitreErreur = Texte(SEnvoiSMSImpossible);
  ARetour.CodeErreur = CRSS_OK;
  try {
    // Premier counts from 1. If a lot held 100 messages, 250 would go out as lots starting at 1,
    // 101 and 201, the last one of min(100, 250 - 201 + 1) = 50.
    for (Cardinal Premier = 1; Premier <= Nombre; Premier += CTailleLotEnvoiSMS) {
      const Cardinal Lot = std::min(CTailleLotEnvoiSMS, Nombre - Premier + 1);
      PreparerEnteteSMS(AEnteteSMS);
      // A lot without a usable entry is skipped, not treated as a failure. If this holds for all
      // the lots, the result is still true and the entries' own status tells what happened.
      if (!PreparerEnvoiSMS(AEnteteSMS, Premier, Lot, ATabSMS)) continue;
      Poster(FRequeteEnvoiSMS, u"RequeteSms.xml", u"ReponseSms.xml");
      // A refused lot ends the operation, but the lots before it have already been posted: false
      // does not mean that nothing was sent.
      if (OptionsCommunProduitsCourantes.SMS.Envoyer && !LaReponseEstOK(ARetour)) return false;
    }
  } catch (...) {
    Echec(ARetour, SEnvoiSMSEchoue, std::current_exception());
    return false;
  }
  return true;
}

bool TGestionnaireSMS::RecupererListeDeSMS(const TypeEnteteSMS& AEnteteSMS, Cardinal& ANombreSMS, TypeTabSMS& ATabSMS,
                                           TypeRetourSMS& ARetour) {
  ARetour.CodeErreur = CRSS_OK;
  const Cardinal Nombre = Borne(ANombreSMS, ATabSMS);
  if (Nombre == 0) {
    ARetour.TexteErreur = Texte(SAucunSMSAMettreAJour);
    ARetour.TitreErreur.clear();
    return false;
  }
  // The entries asked, apart from the table that the answers overwrite.
  const TypeTabSMS Demandes(ATabSMS.begin(), ATabSMS.begin() + Nombre);
  // Counts the entries written to the table over all the lots, and so gives the place where the
  // next lot's answer continues.
  Cardinal Lus = 0;
  try {
    for (Cardinal Premier = 1; Premier <= Nombre; Premier += CTailleLotMajSMS) {
      const Cardinal Lot = std::min(CTailleLotMajSMS, Nombre - Premier + 1);
      PreparerEnteteSMS(AEnteteSMS);
      PreparerMajSMS(Premier, Lot, Demandes);
      Poster(FRequeteMajSMS, u"RequeteMajSms.xml", u"ReponseMajSms.xml");
      if (!LaReponseEstOK(ARetour)) {
        // The entries of the earlier lots are in the table, so the caller is given their number
        // even though the operation fails.
        ANombreSMS = Lus;
        return false;
      }
      LireReponseSMS(ATabSMS, Lus);
    }
  } catch (const EMauvaisFormat&) {
    ARetour.CodeErreur = CRSS_Erreur;
    ARetour.TexteErreur = Texte(SCommandeSMSIndisponible);
    ARetour.TitreErreur = Texte(SMiseAJourSMSImpossible);
    return false;
  } catch (...) {
    Echec(ARetour, SMajSMSEchouee, std::current_exception());
    return false;
  }
  ANombreSMS = Lus;
  return true;
}

bool TGestionnaireSMS::RecupererTousLesSMS(const TypeEnteteSMS& AEnteteSMS, Cardinal& ANombreSMS, TypeTabSMS& ATabSMS,
                                           TDateTime ADateDebutImport, TDateTime ADateFinImport, TypeRetourSMS& ARetour) {
  try {
    PreparerEnteteSMS(AEnteteSMS);
    PreparerMajGlobaleSMS(ADateDebutImport, ADateFinImport);
    Poster(FRequeteMajGlobaleSMS, u"RequeteMajGlobaleSms.xml", u"ReponseMajGlobaleSms.xml");
    if (!LaReponseEstOK(ARetour)) return false;
    // The caller's count is where the reading starts, so the entries already held are kept: 40 on
    // entry and 15 received give 55 on return.
    Cardinal Position = static_cast<Cardinal>(std::min<size_t>(ANombreSMS, CTailleTabSMS));
    LireReponseSMS(ATabSMS, Position);
    ANombreSMS = Position;
  } catch (...) {
    Echec(ARetour, SMajGlobaleSMSEchouee, std::current_exception());
    return false;
  }
  return true;
}

bool TGestionnaireSMS::GetDateEcheance(const TypeEnteteSMS& AEnteteSMS, TypeRetourSMS& ARetour) {
  // Not wrapped in a handler, unlike the other operations: exceptions from the exchange reach the
  // caller, and TesterEnvoiSMS depends on that.
  PreparerEnteteSMS(AEnteteSMS);
  Poster(FRequeteDateEcheanceSMS, u"RequeteDateEcheance.xml", u"ReponseDateEcheance.xml");
  if (!OptionsCommunProduitsCourantes.SMS.Envoyer) {
    // With sending off there is no contract to ask about, so a date thirty days ahead is given.
    ARetour.DateFinContrat = Now() + 30;
    ARetour.CodeErreur = CRSS_OK;
    return true;
  }
  String Message;
  // The message is taken before the answer is judged, because on success it carries the date
  // itself.
  if (!FXMLDoc || !TexteEnfant(FXMLDoc->Racine(), u"MESSAGE", Message)) {
    ARetour.CodeErreur = CRSS_Erreur;
    return false;
  }
  if (!LaReponseEstOK(ARetour)) return false;
  // The whole message must be a date here, whereas the expiry case of ReponseCommuneEstOK searches
  // for one within a sentence.
  if (!DateAMJ(Message, ARetour.DateFinContrat)) {
    ARetour.TexteErreur = Texte(SDateSMSIncorrecte, {Message});
    return false;
  }
  return true;
}

}  // namespace qv
