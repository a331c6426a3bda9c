#include "http/JournauxHttp.h"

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

String DeuxChiffres(Word AValeur) {
  String S = IntToStr(AValeur);
  return S.size() < 2 ? u"0" + S : S;
}

// The time column: "hh:nn:ss".
String HeureJournal() {
  Word H, M, S, Ms;
  DecodeTime(Now(), H, M, S, Ms);
  return DeuxChiffres(H) + u":" + DeuxChiffres(M) + u":" + DeuxChiffres(S);
}

// One value of the page's script, between its own quotes: nothing in it may end them.
String ValeurScript(StringView AValeur) {
  String R = TFiltreFailleXSS::FiltrerSuiviConnexionPourLog(AValeur, u"?");
  for (auto& C : R)
    if (C == u'"' || C == u'\\' || C == u'\r' || C == u'\n' || C == 0x2028 || C == 0x2029) C = u'?';
  return R;
}

// The forwarded-for addresses: their white space may not hold a line end, which would end the
// script's string.
String ValeurTransmise(StringView AValeur) {
  String R = TFiltreFailleXSS::FiltrerXForwardedForPourLog(AValeur, u"?");
  for (auto& C : R)
    if (C == u'\r' || C == u'\n') C = u'?';
  return R;
}

// The four tracking values (session, system, browser, message) of a connection, each quoted:
// the text the server leaves is "a", "b", "c", "d"; any other text is taken as the message.
String SuiviPourLog(StringView ASuivi) {
  String Valeurs[4];
  if (ASuivi.size() >= 2 && ASuivi.front() == u'"' && ASuivi.back() == u'"') {
    StringView Reste = ASuivi.substr(1, ASuivi.size() - 2);
    for (int I = 0; I < 3; ++I) {
      const size_t P = Reste.find(u"\", \"");
      if (P == StringView::npos) break;
      Valeurs[I] = String(Reste.substr(0, P));
      Reste = Reste.substr(P + 4);
    }
    Valeurs[3] = String(Reste);
  } else {
    Valeurs[3] = String(ASuivi);
  }
  String R;
  for (int I = 0; I < 4; ++I) {
    if (I > 0) R += u", ";
    R += u"\"" + ValeurScript(Valeurs[I]) + u"\"";
  }
  return R;
}

bool EstEnteteMasque(StringView ALigne) {
  for (StringView Nom : {StringView(u"Authorization"), StringView(u"Proxy-Authorization"), StringView(u"Cookie")})
    if (ALigne.size() > Nom.size() && ALigne[Nom.size()] == u':' && EgauxSansCasseAscii(ALigne.substr(0, Nom.size()), Nom))
      return true;
  return false;
}

String OctetsVersTexteTrace(const Byte* AOctets, size_t ANombre) {
  String R;
  R.reserve(ANombre);
  for (size_t I = 0; I < ANombre; ++I) R += AOctets[I] < 128 ? static_cast<char16_t>(AOctets[I]) : u'.';
  return R;
}

String EnTete49(const TQvConnexionHttp& AConnexion, char16_t ASigne) {
  return HeureJournal() + u" (#" + IntToStr(AConnexion.NumeroConnexion) + u"), " + String(49, ASigne);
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

bool TJournalHttpCommun::EstPrefixeDuJournal(StringView APrefixe) {
  return APrefixe.size() > FPrefixeFichier.size() && APrefixe.substr(0, FPrefixeFichier.size()) == FPrefixeFichier &&
         EstDateJournal(APrefixe.substr(FPrefixeFichier.size()));
}

void TJournalHttpCommun::Journaliser(const String& ATexte) {
  try {
    TFormateurTexte& F = GetFormateur();
    const String Pied = GetPied();
    if (Pied.empty()) {
      F.EcrireChaine(ATexte);
      return;
    }
    std::string Octets;
    F.GetEncodage()->VersOctets(Pied, Octets);
    const auto Longueur = static_cast<Int64>(Octets.size());
    TStream* Flux = F.GetFlux();
    const Int64 Position = Flux->GetPosition();
    if (Position > 0 && Position >= Longueur) Flux->SetPosition(Position - Longueur);
    F.EcrireChaine(ATexte + Pied);
  } catch (...) {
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

TJournalHttpHtml::TJournalHttpHtml(String ANom, Boolean AAdministrable, Integer ATailleMaxMo, String AModeleChemin)
    : TJournalHttpHtml(std::move(ANom), {}, AAdministrable, ATailleMaxMo, u"</SCRIPT>\r\n</BODY>\r\n</HTML>",
                       PageJournalRequetes() + u"<SCRIPT>", std::move(AModeleChemin)) {}

const String& PageJournalRequetes() {
  static const String Page = [] {
    std::string_view Octets;
    String T = RessourceProgramme(u"PageJournalRequetes.html", Octets) ? Utf8VersString(Octets) : String();
    if (T.empty() || T.front() != 0xFEFF) T.insert(T.begin(), 0xFEFF);
    return T;
  }();
  return Page;
}

String TLogHttpCommun::LigneRequete(const TQvConnexionHttp& AConnexion, const TReponseHttp& AReponse) {
  // A backslash of the path itself would escape the quote after it; the path's "/" become two.
  String Chemin = AConnexion.Chemin;
  for (auto& C : Chemin)
    if (C == u'\\') C = u'?';
  return u"AjouterEvenement (\"" + HeureJournal() + u"\", \"" + TFiltreFailleXSS::FiltrerAdresseIP(AConnexion.PeerAddr, u"?") +
         u" (#" + IntToStr(AConnexion.NumeroConnexion) + u")\", \"" +
         TFiltreFailleXSS::AutoriserAlphabetique(AConnexion.Methode, u"?") + u"\", \"" +
         TFiltreFailleXSS::FiltrerURIPourLog(Chemin, u"?") + u"\", \"" + IntToStr(AReponse.Statut) + u"\", " +
         SuiviPourLog(AConnexion.SuiviConnexion) + u", \"" +
         ValeurTransmise(AConnexion.XForwardedFor) + u"\");";
}

void TLogHttpCommun::Enregistrer(const TEvenementHttp& AEvenement) {
  const auto* R = dynamic_cast<const TEnvoiReponseHttp*>(&AEvenement);
  if (!R || !R->FConnexion || !R->FReponse) return;
  JournaliserSiActif(LigneRequete(*R->FConnexion, *R->FReponse));
  R->FConnexion->SuiviConnexion.clear();
}

// ---------------------------------------------------------------------------------------------
// Traces

Boolean TTraceHttpCommun::EstConcernePar(const TEvenementHttp& AEvenement) {
  return AEvenement.Genre() == GEH_EnteteRequete || AEvenement.Genre() == GEH_DonneesRequete ||
         AEvenement.Genre() == GEH_Reponse;
}

void TTraceHttpCommun::Enregistrer(const TEvenementHttp& AEvenement) {
  const auto* E = dynamic_cast<const TEvenementConnexion*>(&AEvenement);
  if (!E || !E->FConnexion) return;
  const TQvConnexionHttp& C = *E->FConnexion;
  StringView Chemin = C.Chemin;
  if (!Chemin.empty() && Chemin.front() == u'/') Chemin.remove_prefix(1);
  if (EgauxSansCasseAscii(Chemin, u"Trace")) return;
  TFormateurTexte& F = GetFormateur();
  switch (AEvenement.Genre()) {
    case GEH_EnteteRequete: {
      F.EcrireChaine(EnTete49(C, u'<'));
      F.EcrireChaine(LigneDeRequete(C));
      String Lignes;
      for (const String& L : C.EnTetes) {
        // Credentials never reach a journal.
        Lignes += EstEnteteMasque(L) ? L.substr(0, L.find(u':')) + u": ********" : L;
        Lignes += u"\r\n";
      }
      F.EcrireChaine(Lignes);
      break;
    }
    case GEH_DonneesRequete:
      if (const auto* D = dynamic_cast<const TReceptionDonneesRequeteHttp*>(&AEvenement); D && D->FPostedDataBuffer)
        F.EcrireChaine(OctetsVersTexteTrace(D->FPostedDataBuffer->data(), D->FPostedDataBuffer->size()));
      break;
    case GEH_Reponse:
      if (const auto* R = dynamic_cast<const TEnvoiReponseHttp*>(&AEvenement)) {
        F.EcrireChaine(EnTete49(C, u'>'));
        F.EcrireChaine(Utf8VersString(R->FEntete));
        const TBytes* Octets = !R->FReponse                  ? nullptr
                               : R->FReponse->CorpsPartage ? R->FReponse->CorpsPartage->Octets().get()
                               : R->FReponse->CorpsStream  ? &*R->FReponse->CorpsStream
                                                           : nullptr;
        if (Octets) {
          const TBytes& B = *Octets;
          String Corps = Utf8VersString(std::string_view(reinterpret_cast<const char*>(B.data()), B.size()));
          for (auto& Car : Corps)
            if (Car > 127) Car = u'.';
          F.EcrireChaine(Corps);
        } else if (R->FReponse) {
          F.EcrireChaine(R->FReponse->Corps);
        }
      }
      break;
    default: break;
  }
}

void TTraceHttpICS::Enregistrer(const TEvenementHttp& AEvenement) {
  if (const auto* I = dynamic_cast<const TEvenementICS*>(&AEvenement))
    GetFormateur().EcrireChaine(HeureJournal() + u" : " + I->GetMessage());
}

// ---------------------------------------------------------------------------------------------
// TListeJournauxHttp

void TListeJournauxHttp::AjouterJournal(const TRef<IAdministrationJournal>& AJournal, const String& ANomNoeud) {
  if (!AJournal) return;
  const String Nom = AJournal->GetNom();
  if (FListeJournaux.count(Nom)) return;
  FListeJournaux.emplace(Nom, TInfoJournal{AJournal, ANomNoeud});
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
  if (!EssayerEntierDecimal(Texte, Valeur)) Valeur = 0;
  if (Valeur > 0) I->second.Journal->SetActif(true);
}

void TListeJournauxHttp::Ecrire(const String& ANom) {
  const auto I = FListeJournaux.find(ANom);
  if (!FPersistance || I == FListeJournaux.end() || I->second.NomNoeudSauvegarde.empty()) return;
  Ecrire(FPersistance.get(), I->second.NomNoeudSauvegarde, I->second.Journal->GetActif());
}

void TListeJournauxHttp::Ecrire(IPersistanceParametresApplicatif* APersistance, const String& ANomNoeud, Boolean AActif) {
  if (!APersistance || ANomNoeud.empty()) return;
  TNoeudXml Section;
  APersistance->DeclarerSection(ANomNoeud, 1, Section, true);
  if (AActif) AjouterEnfantTexte(Section, u"ACTIF", u"1");
  APersistance->Enregistrer();
}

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
  const String Racine = IncludeTrailingPathDelimiter(ARepertoireDonnees) + u"Journaux/Serveur/Console/";
  TJournauxConsole J;
  J.Evenements = std::make_unique<TLogHttpCommunStats>(u"Console_Evenements", true, 5, Racine + u"Evenements/.log");
  J.Evenements->SetNomStatistiques(u"EvenementsConsole");
  J.Traces = std::make_unique<TTraceHttpCommun>(u"Console_Traces", u"", true, 5, Racine + u"Traces/.txt");
  J.TracesICS = std::make_unique<TTraceHttpICS>(u"Console_TracesICS", u"", true, 5, Racine + u"TracesICS/.txt");
  return J;
}

}  // namespace qv
