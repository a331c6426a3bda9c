/*
 * Turns HTTP and socket events into entries of dated journal files, and keeps the list of journals
 * with their saved active flags. The request log writes one script call per response, after
 * passing its text values through the cleaning functions; the traces write plain text. Entries go
 * to Deposer with the path of the day's file, and EcrireLot writes a run of them, putting new
 * lines where the footer was when the journal has one. A response's trace carries a composition
 * object, so its header and body become text only at that moment.
 */
#include "http/JournauxHttp.h"

#include <cmath>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "core/config/XMLUtils.h"
#include "core/systeme/QVPath.h"
#include "http/FiltreFailleXSS.h"
#include "http/OutilsHttp.h"
#include "http/ReponseHttp.h"
#include "http/ServeurHttp.h"
#include "http/TraitementRequeteFichier.h"

namespace qv {

namespace {

// Whether every character of the text passes the test. The log filters compile their pattern at
// each call: a text that they would leave as it is does without them.
template <class TTest>
bool Tous(StringView ATexte, TTest ATest) {
  // An empty text passes whatever the test, so empty values are returned as they are without
  // reaching a filter.
  for (char16_t C : ATexte)
    if (!ATest(C)) return false;
  return true;
}

// ASCII only: an accented letter fails here and sends the whole text through the caller's filter.
bool EstAlphanumerique(char16_t C) {
  return (C >= u'0' && C <= u'9') || (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z');
}

String AdresseIPPourLog(StringView AAdresse) {
  if (Tous(AAdresse, [](char16_t C) { return EstAlphanumerique(C) || C == u'_' || C == u';' || C == u'-' || C == u'.'; }))
    return String(AAdresse);
  return TFiltreFailleXSS::FiltrerAdresseIP(AAdresse, u"?");
}

String MethodePourLog(StringView AMethode) {
  if (Tous(AMethode, [](char16_t C) { return (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z'); })) return String(AMethode);
  return TFiltreFailleXSS::AutoriserAlphabetique(AMethode, u"?");
}

// The path's "/" become two backslashes; then anything but letters, digits, "." and backslash
// becomes "?".
String CheminPourLog(StringView AChemin) {
  // A backslash is not in the accepted set, so a path holding one is left to the filter. On the
  // short way "/doc/a.txt" becomes "\\doc\\a.txt", which the script reads back as "\doc\a.txt".
  if (!Tous(AChemin, [](char16_t C) { return EstAlphanumerique(C) || C == u'.' || C == u'/'; }))
    return TFiltreFailleXSS::FiltrerURIPourLog(AChemin, u"?");
  String R;
  R.reserve(AChemin.size() + 8);
  for (char16_t C : AChemin) {
    if (C == u'/') R += u"\\\\";
    else R += C;
  }
  return R;
}

// Pads but never cuts: 7 gives "07" and 100 stays "100".
String DeuxChiffres(Word AValeur) {
  String S = IntToStr(AValeur);
  return S.size() < 2 ? u"0" + S : S;
}

// The time column: "hh:nn:ss".
String HeureJournal() {
  Word H, M, S, Ms;
  DecodeTime(Now(), H, M, S, Ms);
  // The direct way below writes exactly two digits per value, so a larger value has to take the
  // general one.
  if (H > 99 || M > 99 || S > 99) return DeuxChiffres(H) + u":" + DeuxChiffres(M) + u":" + DeuxChiffres(S);
  // The text starts as eight colons and only the digits are overwritten. For 09:05:30, the minutes
  // (I = 1) put "0" at index 3 and "5" at index 4, and the colons at 2 and 5 remain.
  String R(8, u':');
  const Word Valeurs[3] = {H, M, S};
  for (int I = 0; I < 3; ++I) {
    R[I * 3] = static_cast<char16_t>(u'0' + Valeurs[I] / 10);
    R[I * 3 + 1] = static_cast<char16_t>(u'0' + Valeurs[I] % 10);
  }
  return R;
}

// One value of the page's script, between its own quotes: nothing in it may end them.
String ValeurScript(StringView AValeur) {
  // Letters, digits, ",", "_" and the blank pass the filter, and none of them may end the quotes.
  if (Tous(AValeur, [](char16_t C) { return EstAlphanumerique(C) || C == u',' || C == u'_' || C == u' '; }))
    return String(AValeur);
  // The filter's result is checked once more for what could end a script string or escape its
  // closing quote. U+2028 and U+2029 are included because JavaScript counts them as line
  // terminators.
  String R = TFiltreFailleXSS::FiltrerSuiviConnexionPourLog(AValeur, u"?");
  for (auto& C : R)
    if (C == u'"' || C == u'\\' || C == u'\r' || C == u'\n' || C == 0x2028 || C == 0x2029) C = u'?';
  return R;
}

// The forwarded-for addresses: their white space may not hold a line end, which would end the
// script's string.
String ValeurTransmise(StringView AValeur) {
  if (Tous(AValeur, [](char16_t C) { return (C >= u'0' && C <= u'9') || C == u'.' || C == u' ' || C == u'[' || C == u']'; }))
    return String(AValeur);
  // Only line ends are replaced after the filter; the other blanks between addresses stay.
  String R = TFiltreFailleXSS::FiltrerXForwardedForPourLog(AValeur, u"?");
  for (auto& C : R)
    if (C == u'\r' || C == u'\n') C = u'?';
  return R;
}

// The four tracking values (session, system, browser, message) of a connection, each quoted:
// the text the server leaves is "a", "b", "c", "d"; any other text is taken as the message.
String SuiviPourLog(StringView ASuivi) {
  String Valeurs[4];
  // The size test keeps a lone quote from being taken for both ends; such a text becomes the
  // message.
  if (ASuivi.size() >= 2 && ASuivi.front() == u'"' && ASuivi.back() == u'"') {
    StringView Reste = ASuivi.substr(1, ASuivi.size() - 2);
    for (int I = 0; I < 3; ++I) {
      // The separator is four characters long (quote, comma, blank, quote), hence the step of 4
      // below. At most three are consumed, so a later one stays inside the message.
      const size_t P = Reste.find(u"\", \"");
      if (P == StringView::npos) break;
      Valeurs[I] = String(Reste.substr(0, P));
      Reste = Reste.substr(P + 4);
    }
    // What is left is the message, even when separators ran out early: from "a", "b" the first
    // value is a, the message is b, and the two between are empty.
    Valeurs[3] = String(Reste);
  } else {
    Valeurs[3] = String(ASuivi);
  }
  String R;
  // Four values are written whatever the input held, so the script call keeps its number of
  // arguments and the forwarded addresses keep their place.
  for (int I = 0; I < 4; ++I) {
    if (I > 0) R += u", ";
    R += u"\"" + ValeurScript(Valeurs[I]) + u"\"";
  }
  return R;
}

// The colon must follow the name at once: "cookie: x" matches, while "Cookie2: x" and "Set-Cookie:
// x" do not. The size is tested first so that the index stays inside the line.
bool EstEnteteMasque(StringView ALigne) {
  for (StringView Nom : {StringView(u"Authorization"), StringView(u"Proxy-Authorization"), StringView(u"Cookie")})
    if (ALigne.size() > Nom.size() && ALigne[Nom.size()] == u':' && EgauxSansCasseAscii(ALigne.substr(0, Nom.size()), Nom))
      return true;
  return false;
}

// Gives one character per byte, so positions in the trace match the body. An "é" sent in UTF-8 is
// two bytes and shows as two dots; control bytes are kept.
String OctetsVersTexteTrace(const Byte* AOctets, size_t ANombre) {
  String R;
  R.reserve(ANombre);
  for (size_t I = 0; I < ANombre; ++I) R += AOctets[I] < 128 ? static_cast<char16_t>(AOctets[I]) : u'.';
  return R;
}

// Opens a block of the trace: "09:05:30 (#12), " then 49 times the sign, which is "<" for a
// request and ">" for a response.
String EnTete49(const TQvConnexionHttp& AConnexion, char16_t ASigne) {
  String R = HeureJournal();
  R.reserve(R.size() + 80);
  R += u" (#";
  R += IntToStr(AConnexion.NumeroConnexion);
  R += u"), ";
  R.append(49, ASigne);
  return R;
}

String LigneDeRequete(const TQvConnexionHttp& C) {
  return C.Parametres.empty() ? C.Methode + u" " + C.Chemin + u" " + C.Version
                              : C.Methode + u" " + C.Chemin + u"?" + C.Parametres + u" " + C.Version;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TJournalHttpCommun

TJournalHttpCommun::TJournalHttpCommun(String ANom, String APrefixeFichier, Boolean AAdministrable,
                                       Integer ATailleMaxMo, String AModeleChemin)
    : TCustomJournal(std::move(ANom), std::move(AModeleChemin), false, ATailleMaxMo, AAdministrable),
      FPrefixeFichier(std::move(APrefixeFichier)) {}

String TJournalHttpCommun::GetCheminFichierDuJour(TDateTime ADate) {
  return GetCheminFichier(FPrefixeFichier + DateJournal(ADate));
}

String TJournalHttpCommun::GetFichierCourant() {
  const TDateTime Maintenant = Now();
  // The whole part of a TDateTime counts days, so this value changes at midnight and the path is
  // then worked out again. The field starts at -1e300, which matches no day, so the first call
  // also builds the path.
  const double Jour = std::floor(Maintenant);
  if (Jour != FJourFichierCourant) {
    FFichierCourant = GetCheminFichierDuJour(Maintenant);
    FJourFichierCourant = Jour;
  }
  return FFichierCourant;
}

// The text must be strictly longer than the prefix, and what follows it must be a date. With an
// empty prefix, as the console's traces have, a bare date is accepted.
bool TJournalHttpCommun::EstPrefixeDuJournal(StringView APrefixe) {
  return APrefixe.size() > FPrefixeFichier.size() && APrefixe.substr(0, FPrefixeFichier.size()) == FPrefixeFichier &&
         EstDateJournal(APrefixe.substr(FPrefixeFichier.size()));
}

void TJournalHttpCommun::Journaliser(const String& ATexte) {
  try {
    // The final true asks EcrireLot to keep the footer last. Exceptions are swallowed, so a
    // journal that cannot be written does not stop the request being logged.
    Deposer({GetFichierCourant(), ATexte, nullptr, true});
  } catch (...) {
  }
}

void TJournalHttpCommun::EcrireLot(TEcritureJournal* ADebut, TEcritureJournal* AFin) {
  // The first entry decides for the whole run, and its file is used for all of it, so a run must
  // not mix files or kinds of entries.
  const String Pied = ADebut->AvantPied ? GetPied() : String();
  if (Pied.empty()) {
    TCustomJournal::EcrireLot(ADebut, AFin);
    return;
  }
  TFormateurTexte& F = FormateurDe(ADebut->Fichier);
  std::string Octets;
  // Stream positions count bytes, so the footer is measured in the file's own encoding and not by
  // its number of characters.
  F.GetEncodage()->VersOctets(Pied, Octets);
  const auto Longueur = static_cast<Int64>(Octets.size());
  TStream* Flux = F.GetFlux();
  // The run can go as one write only if the footer begins with a line end, which then stands
  // between two lines, and if no indentation applies. Otherwise each line is written with its own
  // footer.
  const bool Ensemble = Pied.size() >= 2 && Pied[0] == u'\r' && Pied[1] == u'\n' && F.GetNiveauIndentation() == 0;
  String Texte;
  if (Ensemble) Texte.reserve(TailleTexte(ADebut, AFin) + Pied.size());
  for (TEcritureJournal* E = ADebut; E != AFin; ++E) {
    // Each line takes the place of the footer written before it: within the run, the footer's
    // line end that stays is the one the next line would have been put after.
    if (!Ensemble || E == ADebut) {
      // Steps back over the previous footer so that the line overwrites it. With a footer of 29
      // bytes and a position of 1000, writing starts at 971. This relies on the stream standing at
      // the end of what was written last; a position smaller than the footer is left alone.
      const Int64 Position = Flux->GetPosition();
      if (Position > 0 && Position >= Longueur) Flux->SetPosition(Position - Longueur);
    }
    if (!Ensemble) Texte.clear();
    else if (E != ADebut) Texte += u"\r\n";
    // In a joined run the text grows from entry to entry; otherwise it was cleared above and holds
    // this entry alone. A composition appends its part after the entry's own text.
    Texte += E->Texte;
    if (E->Composition) E->Composition->Composer(Texte);
    if (!Ensemble) F.EcrireChaine(Texte + Pied);
  }
  if (Ensemble) {
    // The footer is added once, after the last line of the run.
    Texte += Pied;
    F.EcrireChaine(Texte);
  }
}

// ---------------------------------------------------------------------------------------------
// TJournalHttpHtml and the request log

TJournalHttpHtml::TJournalHttpHtml(String ANom, String APrefixeFichier, Boolean AAdministrable, Integer ATailleMaxMo,
                                   String APied, String AEntete, String AModeleChemin)
    : TJournalHttpCommun(std::move(ANom), std::move(APrefixeFichier), AAdministrable, ATailleMaxMo,
                         std::move(AModeleChemin)),
      FEntete(std::move(AEntete)),
      FPied(std::move(APied)) {}

// The prefix is empty, so the date alone names the files. GetPied puts a line end before the
// footer given here, which is what lets EcrireLot join the lines of a run.
TJournalHttpHtml::TJournalHttpHtml(String ANom, Boolean AAdministrable, Integer ATailleMaxMo, String AModeleChemin)
    : TJournalHttpHtml(std::move(ANom), {}, AAdministrable, ATailleMaxMo, u"</SCRIPT>\r\n</BODY>\r\n</HTML>",
                       PageJournalRequetes() + u"<SCRIPT>", std::move(AModeleChemin)) {}

const String& PageJournalRequetes() {
  // Built at the first call and kept for the life of the program; C++ guarantees that concurrent
  // first calls initialise it once.
  static const String Page = [] {
    std::string_view Octets;
    String T = RessourceProgramme(u"PageJournalRequetes.html", Octets) ? Utf8VersString(Octets) : String();
    // The mark is added only when the decoded page does not begin with it already. If the resource
    // is not found, the page is the mark alone.
    if (T.empty() || T.front() != 0xFEFF) T.insert(T.begin(), 0xFEFF);
    return T;
  }();
  return Page;
}

String TLogHttpCommun::LigneRequete(const TQvConnexionHttp& AConnexion, const TReponseHttp& AReponse) {
  // A backslash of the path itself would escape the quote after it; the path's "/" become two.
  String Chemin = AConnexion.Chemin;
  // Must come before CheminPourLog, which adds backslashes of its own: done afterwards, it would
  // replace those too.
  for (auto& C : Chemin)
    if (C == u'\\') C = u'?';
  // The order of the arguments is a contract with the page's AjouterEvenement. SuiviPourLog brings
  // its own quotes and commas, so it is the one part added here without quotes around it.
  return u"AjouterEvenement (\"" + HeureJournal() + u"\", \"" + AdresseIPPourLog(AConnexion.PeerAddr) +
         u" (#" + IntToStr(AConnexion.NumeroConnexion) + u")\", \"" +
         MethodePourLog(AConnexion.Methode) + u"\", \"" +
         CheminPourLog(Chemin) + u"\", \"" + IntToStr(AReponse.Statut) + u"\", " +
         SuiviPourLog(AConnexion.SuiviConnexion) + u", \"" +
         ValeurTransmise(AConnexion.XForwardedFor) + u"\");";
}

void TLogHttpCommun::Enregistrer(const TEvenementHttp& AEvenement) {
  // An event of another type, or one lacking its connection or its response, leaves no line.
  const auto* R = dynamic_cast<const TEnvoiReponseHttp*>(&AEvenement);
  if (!R || !R->FConnexion || !R->FReponse) return;
  JournaliserSiActif(LigneRequete(*R->FConnexion, *R->FReponse));
  // Cleared once the line has been built, so that the next response on the same connection does
  // not repeat these values.
  R->FConnexion->SuiviConnexion.clear();
}

// ---------------------------------------------------------------------------------------------
// Traces

Boolean TTraceHttpCommun::EstConcernePar(const TEvenementHttp& AEvenement) {
  // These are the kinds that the switch in Enregistrer handles; a kind added here needs its case
  // there, or it is dropped by the default.
  return AEvenement.Genre() == GEH_EnteteRequete || AEvenement.Genre() == GEH_DonneesRequete ||
         AEvenement.Genre() == GEH_Reponse;
}

namespace {

// The UTF-8 bytes as text: ASCII as it is (false), anything else decoded (true).
bool AjouterTexte(String& ATexte, const char* AOctets, size_t ANombre) {
  const auto* O = reinterpret_cast<const unsigned char*>(AOctets);
  unsigned char Bits = 0;
  // Gathers the bits of all bytes in one pass: the top bit ends up set if at least one byte is
  // outside ASCII. For 0x41 and 0xC3 the result is 0xC3, and the text is decoded.
  for (size_t I = 0; I < ANombre; ++I) Bits |= O[I];
  if (Bits & 0x80) {
    ATexte += Utf8VersString(std::string_view(AOctets, ANombre));
    return true;
  }
  const size_t Debut = ATexte.size();
  // Room is made once, then each byte is widened into place; for ASCII, byte and character have
  // the same value.
  ATexte.resize(Debut + ANombre);
  char16_t* D = ATexte.data() + Debut;
  for (size_t I = 0; I < ANombre; ++I) D[I] = O[I];
  return false;
}

// A response as the trace writes it, after its first line: the header as sent, then the body
// (none for an event without a response).
class TCompositionReponseTrace : public TCompositionJournal {
 public:
  // The body's form: none when the event has no response, raw bytes to decode, or text that is
  // ready to append.
  enum TGenreCorps { GC_Aucun, GC_Octets, GC_Texte };
  TCompositionReponseTrace(std::string AEntete, TGenreCorps AGenre, std::shared_ptr<const TBytes> APartage, TBytes AOctets,
                           String ACorps)
      : FEntete(std::move(AEntete)),
        FGenre(AGenre),
        FPartage(std::move(APartage)),
        FOctets(std::move(AOctets)),
        FCorps(std::move(ACorps)) {}

  // Called by EcrireLot once the entry's first line is in the text, hence the line end put first.
  void Composer(String& ATexte) override {
    ATexte += u"\r\n";
    // The result is ignored on purpose of form: characters of the header outside ASCII stay as
    // decoded, unlike those of a body of bytes.
    AjouterTexte(ATexte, FEntete.data(), FEntete.size());
    if (FGenre == GC_Aucun) return;
    ATexte += u"\r\n";
    if (FGenre == GC_Texte) {
      ATexte += FCorps;
      return;
    }
    // The shared bytes win over the object's own copy when both exist.
    const TBytes& B = FPartage ? *FPartage : FOctets;
    const size_t Debut = ATexte.size();
    // Masking starts at Debut, so the header before it is untouched. It runs after decoding: an
    // "é" is one character here and gives one dot, where a request's body shows two. An ASCII body
    // skips the loop.
    if (AjouterTexte(ATexte, reinterpret_cast<const char*>(B.data()), B.size()))
      for (size_t I = Debut; I < ATexte.size(); ++I)
        if (ATexte[I] > 127) ATexte[I] = u'.';
  }
  // An estimate in bytes of what the entry holds: the text body counts double, as a char16_t takes
  // two bytes, and shared bytes are counted although they are not copied.
  size_t Taille() const override {
    return FEntete.size() + 4 + FOctets.size() + FCorps.size() * 2 + (FPartage ? FPartage->size() : 0);
  }

 private:
  std::string FEntete;
  TGenreCorps FGenre;
  // Shared ownership keeps the body alive until the entry is written, even if the response is gone
  // by then.
  std::shared_ptr<const TBytes> FPartage;
  TBytes FOctets;
  String FCorps;
};

}  // namespace

void TTraceHttpCommun::Enregistrer(const TEvenementHttp& AEvenement) {
  const auto* E = dynamic_cast<const TEvenementConnexion*>(&AEvenement);
  if (!E || !E->FConnexion) return;
  const TQvConnexionHttp& C = *E->FConnexion;
  StringView Chemin = C.Chemin;
  // One leading slash is dropped and the case is ignored: "/trace" leaves no trace at all, neither
  // request nor response, while "/Traces" does.
  if (!Chemin.empty() && Chemin.front() == u'/') Chemin.remove_prefix(1);
  if (EgauxSansCasseAscii(Chemin, u"Trace")) return;
  // Each text of a block is one string of the file (a line end after it): the block's texts
  // go as one write, joined by line ends.
  TEcritureJournal Ecriture{GetFichierCourant(), {}, nullptr, false};
  String& T = Ecriture.Texte;
  switch (AEvenement.Genre()) {
    case GEH_EnteteRequete: {
      T = EnTete49(C, u'<');
      T += u"\r\n";
      T += LigneDeRequete(C);
      T += u"\r\n";
      for (const String& L : C.EnTetes) {
        // Credentials never reach a journal.
        if (EstEnteteMasque(L)) {
          // The colon is certain to be there, since EstEnteteMasque has just matched it. "Cookie:
          // a=1" is written as "Cookie: ********".
          T.append(L, 0, L.find(u':'));
          T += u": ********";
        } else {
          T += L;
        }
        T += u"\r\n";
      }
      break;
    }
    case GEH_DonneesRequete: {
      const auto* D = dynamic_cast<const TReceptionDonneesRequeteHttp*>(&AEvenement);
      if (!D || !D->FPostedDataBuffer) return;
      // The body is turned into text at once, so the entry does not depend on the event's buffer
      // after this call.
      T = OctetsVersTexteTrace(D->FPostedDataBuffer->data(), D->FPostedDataBuffer->size());
      break;
    }
    case GEH_Reponse: {
      const auto* R = dynamic_cast<const TEnvoiReponseHttp*>(&AEvenement);
      if (!R) return;
      T = EnTete49(C, u'>');
      // The body's bytes are kept (a shared body by reference): the writer turns them into text.
      using TC = TCompositionReponseTrace;
      TC::TGenreCorps Genre = TC::GC_Aucun;
      std::shared_ptr<const TBytes> Partage;
      TBytes Octets;
      String Corps;
      if (const TReponseHttp* Reponse = R->FReponse) {
        // A shared body comes first, then a stream, then the text. The shared bytes are only
        // referenced, the stream's are copied.
        if (Reponse->CorpsPartage) Partage = Reponse->CorpsPartage->Octets();
        else if (Reponse->CorpsStream) Octets = *Reponse->CorpsStream;
        // If a shared body gives no bytes, the text body is used and the stream is not considered.
        if (Partage || (!Reponse->CorpsPartage && Reponse->CorpsStream)) {
          Genre = TC::GC_Octets;
        } else {
          Corps = Reponse->Corps;
          Genre = TC::GC_Texte;
        }
      }
      Ecriture.Composition = std::make_unique<TC>(R->FEntete, Genre, std::move(Partage), std::move(Octets), std::move(Corps));
      break;
    }
    // Leaves without depositing, so another kind of event does not add an empty entry.
    default: return;
  }
  Deposer(std::move(Ecriture));
}

void TTraceHttpICS::Enregistrer(const TEvenementHttp& AEvenement) {
  if (const auto* I = dynamic_cast<const TEvenementICS*>(&AEvenement))
    Deposer({GetFichierCourant(), HeureJournal() + u" : " + I->GetMessage(), nullptr, false});
}

// ---------------------------------------------------------------------------------------------
// TListeJournauxHttp

void TListeJournauxHttp::AjouterJournal(const TRef<IAdministrationJournal>& AJournal, const String& ANomNoeud) {
  if (!AJournal) return;
  const String Nom = AJournal->GetNom();
  // The first journal registered under a name is kept; a later one with that name is ignored.
  if (FListeJournaux.count(Nom)) return;
  FListeJournaux.emplace(Nom, TInfoJournal{AJournal, ANomNoeud});
  // Must follow the insertion, because Lire finds the journal by its name in the map.
  if (!ANomNoeud.empty()) Lire(Nom);
}

void TListeJournauxHttp::Lire(const String& ANom) {
  const auto I = FListeJournaux.find(ANom);
  if (!FPersistance || I == FListeJournaux.end() || I->second.NomNoeudSauvegarde.empty()) return;
  const TNoeudXml Noeud = EnfantNomme(FPersistance->GetRacine(), I->second.NomNoeudSauvegarde);
  if (Noeud.EstNul()) return;
  String Texte;
  TexteEnfant(Noeud, u"ACTIF", Texte);
  Int64 Valeur = 0;
  // A missing or unreadable flag counts as 0.
  if (!EssayerEntierDecimal(Texte, Valeur)) Valeur = 0;
  // Reading can only turn a journal on: a flag of 0 leaves its state as it was.
  if (Valeur > 0) I->second.Journal->SetActif(true);
}

void TListeJournauxHttp::Ecrire(const String& ANom) {
  const auto I = FListeJournaux.find(ANom);
  // Without a store, a known name or a settings node there is nowhere to save, and the call does
  // nothing.
  if (!FPersistance || I == FListeJournaux.end() || I->second.NomNoeudSauvegarde.empty()) return;
  Ecrire(FPersistance.get(), I->second.NomNoeudSauvegarde, I->second.Journal->GetActif());
}

void TListeJournauxHttp::Ecrire(IPersistanceParametresApplicatif* APersistance, const String& ANomNoeud, Boolean AActif) {
  if (!APersistance || ANomNoeud.empty()) return;
  TNoeudXml Section;
  APersistance->DeclarerSection(ANomNoeud, 1, Section, true);
  // For an inactive journal no ACTIF text is added; Lire takes an absent one as 0.
  if (AActif) AjouterEnfantTexte(Section, u"ACTIF", u"1");
  APersistance->Enregistrer();
}

// An unknown name gives a null reference, which the caller must test.
TRef<IAdministrationJournal> TListeJournauxHttp::GetJournal(const String& ANom) const {
  const auto I = FListeJournaux.find(ANom);
  return I == FListeJournaux.end() ? TRef<IAdministrationJournal>() : I->second.Journal;
}

std::vector<TRef<IAdministrationJournal>> TListeJournauxHttp::GetListeJournaux() const {
  std::vector<TRef<IAdministrationJournal>> R;
  for (const auto& [Nom, Info] : FListeJournaux) R.push_back(Info.Journal);
  return R;
}

TJournauxConsole CreerJournauxConsole(const String& ARepertoireDonnees) {
  // The delimiter is added only if the folder lacks one, so both spellings lead to the same place.
  const String Racine = IncludeTrailingPathDelimiter(ARepertoireDonnees) + u"Journaux/Serveur/Console/";
  TJournauxConsole J;
  J.Evenements = std::make_unique<TLogHttpCommunStats>(u"Console_Evenements", true, 5, Racine + u"Evenements/.log");
  // The name under which the statistics receive this log is set apart from the journal's own name,
  // because the constructor does not take it.
  J.Evenements->SetNomStatistiques(u"EvenementsConsole");
  J.Traces = std::make_unique<TTraceHttpCommun>(u"Console_Traces", u"", true, 5, Racine + u"Traces/.txt");
  J.TracesICS = std::make_unique<TTraceHttpICS>(u"Console_TracesICS", u"", true, 5, Racine + u"TracesICS/.txt");
  return J;
}

}  // namespace qv
