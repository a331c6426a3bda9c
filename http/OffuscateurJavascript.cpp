/*
 * Cuts a source text into a doubly linked chain of tokens, edits the chain in passes and joins it
 * into text again. OffuscerChaine chooses the passes from the options and the language, and
 * OffuscerStream wraps it for streams. The passes share nothing but the chain: they delete or
 * insert sections and change the blanks (PreToken) and the line break (NouvelleLigne) that
 * ComposerTexte writes before each token. Their order matters, since debug zones are recognised by
 * comments that a later pass removes, and lines are measured once the blanks are settled.
 */
#include "http/OffuscateurJavascript.h"

#include <array>

#include "core/base/Chaines.h"
#include "core/systeme/TraceSimple.h"

namespace qv {

namespace {

constexpr std::array<StringView, 13> KSymbolesOperateurs = {u"!", u"=", u"<", u">", u"*", u"/", u"-",
                                                            u"+", u"&", u"?", u":", u"^", u"%"};
// Compared with the whole comment token, so a marker with one more blank inside is an ordinary
// comment.
const String KDebutZoneDebug = u"/*[IF DEBUG]*/";
const String KFinZoneDebug = u"/*[ENDIF DEBUG]*/";

bool EstSymboleOperateur(const TSection& S) {
  // The kind is tested first so that a string or another token with the same text does not count
  // as an operator.
  if (S.GenreToken != TypeGenreTokenJs::SYMBOLE) return false;
  for (StringView O : KSymbolesOperateurs)
    if (S.Token == O) return true;
  return false;
}

bool EstSymbole(const TSection* S, StringView ATexte) {
  return S && S->GenreToken == TypeGenreTokenJs::SYMBOLE && S->Token == ATexte;
}

// The ")" that closes the "(" before ADebut: nil when the chain ends first.
TSection* TrouverParentheseFermante(TSection* ADebut) {
  // Starts at 1 for the "(" already passed. In "(a, (b))" the count goes to 2 at the inner "(",
  // back to 1, then to 0 at the last ")", which is returned.
  Integer Compteur = 1;
  for (TSection* S = ADebut; S; S = S->Suivant) {
    // Only symbols count, so a parenthesis inside a string or a comment does not disturb the
    // balance.
    if (S->GenreToken != TypeGenreTokenJs::SYMBOLE) continue;
    if (S->Token == u")") --Compteur;
    else if (S->Token == u"(") ++Compteur;
    if (Compteur == 0) return S;
  }
  return nullptr;
}

}  // namespace

TSections::~TSections() {
  for (TSection* S = FPremiereSection; S;) {
    TSection* Suivant = S->Suivant;
    delete S;
    S = Suivant;
  }
}

TSection* TSections::Ajouter(std::unique_ptr<TSection> ASection) { return Inserer(std::move(ASection), nullptr); }

TSection* TSections::Inserer(std::unique_ptr<TSection> ASection, TSection* AAvant) {
  // From here the chain owns the section; the pointer returned is only lent.
  TSection* S = ASection.release();
  S->Suivant = AAvant;
  // With AAvant nil the new section follows the last one, which is nil in an empty chain, so the
  // first insertion needs no case of its own.
  S->Precedent = AAvant ? AAvant->Precedent : FDerniere;
  if (S->Precedent) S->Precedent->Suivant = S;
  else FPremiereSection = S;
  if (AAvant) AAvant->Precedent = S;
  else FDerniere = S;
  return S;
}

void TSections::Retirer(TSection* ADebut, TSection* AFin) {
  TSection* Avant = ADebut->Precedent;
  TSection* Apres = AFin->Suivant;
  // The neighbours are joined before anything is freed. Pointers to the removed sections are dead
  // afterwards, so callers read what they need beforehand.
  if (Avant) Avant->Suivant = Apres;
  else FPremiereSection = Apres;
  if (Apres) Apres->Precedent = Avant;
  else FDerniere = Avant;
  for (TSection* S = ADebut; S != Apres;) {
    TSection* Suivant = S->Suivant;
    delete S;
    S = Suivant;
  }
}

std::unique_ptr<TSections> TOffuscateurJavascript::DecouperEnSections(TParseurCodeJs& AParseur, const String& ANom,
                                                                      bool ASupprimerZoneDebug) {
  auto Sections = std::make_unique<TSections>(ANom);
  bool Suite = AParseur.AllerAuDebut();
  bool Premier = true, DansZone = false, SansTest = false;
  // Premier lets the body run once even when AllerAuDebut returns false; the break below then
  // leaves without advancing.
  while (Suite || Premier) {
    const bool Commentaire = AParseur.GenreToken() == TypeGenreTokenJs::COMMENTAIRE;
    // Inside a zone every token is dropped, the closing marker included. A zone that is never
    // closed drops the rest of the text.
    if (ASupprimerZoneDebug && DansZone) {
      if (Commentaire && AParseur.Token() == KFinZoneDebug) {
        DansZone = false;
        SansTest = true;
      }
    } else if (ASupprimerZoneDebug && !SansTest && Commentaire && AParseur.Token() == KDebutZoneDebug) {
      DansZone = true;
    } else {
      SansTest = false;
      auto S = std::make_unique<TSection>();
      S->Token = AParseur.Token();
      S->PreToken = AParseur.PreToken();
      S->GenreToken = AParseur.GenreToken();
      // Several line breaks before a token become a single one, as only their presence is kept.
      S->NouvelleLigne = AParseur.NbPreLignes() > 0;
      S->PositionInitiale = AParseur.Ligne();
      S->Colonne = AParseur.Colonne();
      Sections->Ajouter(std::move(S));
    }
    Premier = false;
    if (!Suite) break;
    Suite = AParseur.Avancer();
  }
  return Sections;
}

void TOffuscateurJavascript::RetirerCommentaires(TSections& ASections) {
  for (TSection* S = ASections.Premiere(); S;) {
    // Read before Retirer frees S.
    TSection* Suivant = S->Suivant;
    if (S->GenreToken == TypeGenreTokenJs::COMMENTAIRE) ASections.Retirer(S, S);
    S = Suivant;
  }
}

// Removes whole calls "assert(...)" and leaves a ";" where the statement stood, unless the call
// opens the text.
void TOffuscateurJavascript::RetirerAssert(TSections& ASections) {
  for (TSection* S = ASections.Premiere(); S;) {
    TSection* Ouvrante = S->Suivant;
    TSection* Precedent = S->Precedent;
    // A definition "function assert(" and a method call "x.assert(" are left alone; only a plain
    // call qualifies.
    if (S->GenreToken != TypeGenreTokenJs::IDENT || S->Token != u"assert" || !Ouvrante || Ouvrante->Token != u"(" ||
        (Precedent && (Precedent->Token == u"function" || Precedent->Token == u"."))) {
      S = S->Suivant;
      continue;
    }
    TSection* Fermante = TrouverParentheseFermante(Ouvrante->Suivant);
    // A call that is never closed stays in the text and is reported when there is a trace.
    if (!Fermante) {
      if (FTrace)
        FTrace->Tracer(u"Erreur assert : " + ASections.Nom() + u" ligne " + IntToStr(S->PositionInitiale) +
                           u" colonne " + IntToStr(S->Colonne),
                       1);
      S = S->Suivant;
      continue;
    }
    // Saved before S is freed, then passed to the section that takes its place, so the line break
    // in front of the call is kept.
    const bool NouvelleLigne = S->NouvelleLigne;
    TSection* Apres = Fermante->Suivant;
    ASections.Retirer(S, Fermante);
    if (!Precedent) {
      if (Apres) Apres->NouvelleLigne = NouvelleLigne;
    } else if (EstSymbole(Apres, u";")) {
      Apres->NouvelleLigne = NouvelleLigne;
    } else {
      // Without a ";" of its own the call was ended by what followed it; the inserted one keeps
      // the previous code from running into the next.
      auto PointVirgule = std::make_unique<TSection>();
      PointVirgule->Token = u";";
      PointVirgule->PreToken = u" ";
      PointVirgule->GenreToken = TypeGenreTokenJs::SYMBOLE;
      PointVirgule->NouvelleLigne = NouvelleLigne;
      ASections.Inserer(std::move(PointVirgule), Apres);
    }
    S = Apres ? Apres->Suivant : nullptr;
  }
}

void TOffuscateurJavascript::RetirerCaracteresInutiles(TSections& ASections) {
  // Empty sections go first so that, in the second loop, Precedent is the token that will really
  // stand before S.
  for (TSection* S = ASections.Premiere(); S;) {
    TSection* Suivant = S->Suivant;
    if (S->GenreToken == TypeGenreTokenJs::VIDE) ASections.Retirer(S, S);
    S = Suivant;
  }
  for (TSection* S = ASections.Premiere(); S; S = S->Suivant) {
    const TSection* P = S->Precedent;
    const auto Effacer = [&] {
      S->PreToken.clear();
      // The line break after a comment is kept: joined to a "//" comment, the code would become
      // part of it.
      if (!(P && P->GenreToken == TypeGenreTokenJs::COMMENTAIRE)) S->NouvelleLigne = false;
    };
    const TypeGenreTokenJs G = S->GenreToken;
    if (!P) {
      Effacer();
    } else if (G == TypeGenreTokenJs::COMMENTAIRE || G == TypeGenreTokenJs::EXPREG) {
      // Only the blanks go here; a line break before a comment or a regular expression remains.
      S->PreToken.clear();
    } else if (G == TypeGenreTokenJs::CHAINE || G == TypeGenreTokenJs::OPERATEURMUL || G == TypeGenreTokenJs::VIDE) {
      Effacer();
    } else if (S->Token == u"(" || S->Token == u")" || S->Token == u"{" || S->Token == u"}" || P->Token == u"{" ||
               P->Token == u"," || P->Token == u";" || P->Token == u"(") {
      // These brackets and separators need no blank around them: "f ( a, b )" becomes "f(a,b)".
      Effacer();
    } else if (S->Token == u"[" || P->GenreToken == TypeGenreTokenJs::OPERATEURMUL || EstSymboleOperateur(*P)) {
      S->PreToken.clear();
    } else if (EstSymboleOperateur(*S)) {
      Effacer();
    } else if (S->NouvelleLigne) {
      // Between two ordinary tokens the line break may be what ends a statement, so it stays and
      // only the indentation goes.
      S->PreToken.clear();
    } else if (!S->PreToken.empty() && S->PreToken != u" ") {
      // Words must stay apart: "return", three blanks and "x" become "return x".
      S->PreToken = u" ";
    }
  }
}

void TOffuscateurJavascript::LimiterLongueurLignes(TSections& ASections, Integer ANbMax) {
  Integer Longueur = 0;
  TSection* Candidat = nullptr;
  for (TSection* S = ASections.Premiere(); S; S = S->Suivant) {
    if (S->NouvelleLigne) Longueur = 0;
    // Set before the length test, so S itself can be the place of the break. With a limit of 10,
    // "abc;defg;hij" reaches 9 after the second ";"; "hij" would make 12, and the break goes
    // before it.
    if (EstSymbole(S->Precedent, u";")) Candidat = S;
    const auto Taille = static_cast<Integer>(S->PreToken.size() + S->Token.size());
    // Without a ";" to break after, the line stays longer than the limit.
    if (Longueur + Taille > ANbMax && Candidat) {
      Candidat->NouvelleLigne = true;
      Candidat = nullptr;
      Longueur = 0;
    }
    Longueur += Taille;
  }
}

String TOffuscateurJavascript::ComposerTexte(const TSections& ASections) {
  size_t Taille = 0;
  for (const TSection* S = ASections.Premiere(); S; S = S->Suivant)
    Taille += (S->NouvelleLigne ? 2 : 0) + S->PreToken.size() + S->Token.size();
  String Texte;
  Texte.reserve(Taille);
  for (const TSection* S = ASections.Premiere(); S; S = S->Suivant) {
    if (S->NouvelleLigne) Texte += u"\r\n";
    Texte += S->PreToken;
    Texte += S->Token;
  }
  return Texte;
}

String TOffuscateurJavascript::OffuscerChaine(StringView AChaine, const String& ANomFichier,
                                              TypeOptionsOffuscation AOptions, Integer ANbMaxCaracteresLigne) {
  TParseurCodeJs Parseur(true);
  Parseur.SetChaine(AChaine);
  // Zones are dropped while cutting, before RetirerCommentaires could delete the markers that
  // bound them.
  auto Sections = DecouperEnSections(Parseur, ANomFichier, (AOptions & TOO_SupprimerZoneDEBUG) != 0);
  const bool Script = FLangage == TypeLangageOffuscation::TLO_Javascript;
  // Done before the assert pass, which expects "(" to be the very next section after "assert".
  if (AOptions & TOO_SupprimerCommentaires) RetirerCommentaires(*Sections);
  if ((AOptions & TOO_SupprimerAssert) && Script) RetirerAssert(*Sections);
  if ((AOptions & TOO_SupprimerCaracteresInutile) && Script) RetirerCaracteresInutiles(*Sections);
  if (ANbMaxCaracteresLigne > 0) LimiterLongueurLignes(*Sections, ANbMaxCaracteresLigne);
  String Resultat = ComposerTexte(*Sections);
  if (FTrace)
    FTrace->Tracer(u"Offuscation " + ANomFichier + u" " + IntToStr(AChaine.size()) + u"->" + IntToStr(Resultat.size()),
                   1);
  return Resultat;
}

std::unique_ptr<TFluxMemoireTexte> TOffuscateurJavascript::OffuscerStream(const String& ANomFichier, TStream& AStream,
                                                                         TypeOptionsOffuscation AOptions,
                                                                         Integer ANbMaxCaracteresLigne) {
  auto Flux = std::make_unique<TFluxMemoireTexte>();
  // The caller's stream is read from its start wherever it stood, and its position is not
  // restored.
  AStream.Seek(0, TSeekOrigin::soBeginning);
  Flux->CopyFrom(AStream, 0);
  String Texte;
  Flux->LireContenu(Texte, &TEncoding::UTF8());
  Flux->EcrireContenu(OffuscerChaine(Texte, ANomFichier, AOptions, ANbMaxCaracteresLigne), TEncoding::UTF8());
  // Rewound so that the caller can read the result at once.
  Flux->Seek(0, TSeekOrigin::soBeginning);
  return Flux;
}

}  // namespace qv
