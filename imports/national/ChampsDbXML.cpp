/*
 * Applies a class's field rows at run time, so that reading a file, indexing a table and searching
 * by key all follow one list. Declaration comes first: the tags go to the reader and the indexes
 * to the table. Each text read then passes through Convertir, which finds the row and hands it to
 * ConvertirLigne; SetClePrimaire uses that same conversion in search mode. No state is kept here:
 * values live in the article, and index numbers are found again by name.
 */
#include "imports/national/ChampsDbXML.h"

#include "core/base/Format.h"

namespace qv {

void TChampsDbXML::DeclarerChamps(TDbXMLReader& AReader, const TLignesChampsDbXML& ALignes) {
  Integer Plus = 0;
  // Rows may come in any order, hence the search for the highest number. Rows numbered 1 and 2
  // give Plus = 2 and a size of 3, so field 2 is still a valid position; an empty list gives 1.
  for (const TLigneChampDbXML& L : ALignes) Plus = std::max(Plus, L.FNumero);
  AReader.DimensionnerChamps(Plus + 1);
  for (const TLigneChampDbXML& L : ALignes)
    if (L.FBalise && *L.FBalise) AReader.DeclarerChamp(L.FNumero, L.FBalise);
}

void TChampsDbXML::DeclarerIndex(TTable* ATable, const TLignesChampsDbXML& ALignes) {
  TArticleDbXML::DeclarerIndex(ATable);
  // The number AjouterIndex returns is passed on under the index's name, the name by which
  // SetClePrimaire later asks for it.
  for (const TLigneChampDbXML& L : ALignes)
    if (L.FIndex && *L.FIndex)
      TArticleDbXML::NumeroIndexPartage(L.FIndex, ATable->AjouterIndex(L.FIndex, {L.FNumero, dtTriCroissant, 0}, ruiSansRegle));
}

const TLigneChampDbXML* TChampsDbXML::Ligne(const TLignesChampsDbXML& ALignes, Integer AIndice) {
  // The first match wins if a number is repeated. The pointer aims into the caller's list and
  // lasts only while that list is unchanged.
  for (const TLigneChampDbXML& L : ALignes)
    if (L.FNumero == AIndice) return &L;
  return nullptr;
}

const TLigneChampDbXML* TChampsDbXML::LigneCle(const TLignesChampsDbXML& ALignes) {
  // Tests the bit, not equality, so a key may carry other options: 3 (key and part of key) still
  // matches.
  for (const TLigneChampDbXML& L : ALignes)
    if (L.FOptions & KDbXMLCle) return &L;
  return nullptr;
}

TRef<IErreurStatut> TChampsDbXML::ErreurChampInconnu(TArticleDbXML& AArticle) {
  return TErreurStatut::Creer(Texte(SChampInconnuDbXML, {AArticle.ClasseObjet().NomClasse()}), SE_Erreur | SE_Tracer);
}

namespace {
// ALecture: a field read from the file (a reference may be created, its status is the result);
// otherwise a key being set for a search.
void ConvertirLigne(TArticleDbXML& AArticle, const TLigneChampDbXML& ALigne, const String& AValeur, Boolean ALecture,
                    TRef<IErreurStatut>& AErreur) {
  using TC = TConversionBaseDbXML;
  AErreur = nullptr;
  const Integer N = ALigne.FNumero;
  switch (ALigne.FConversion) {
    case cdxTexte:
      AArticle.SetChaine(N, AValeur);
      break;
    case cdxDate:
      AArticle.SetDate(N, TC::ConvertirEnDate(AValeur));
      break;
    case cdxDateXML:
      // A date written with "/" is read day/month/year.
      AArticle.SetDate(N, AValeur.find(u'/') != String::npos ? TC::ConvertirEnDate(AValeur) : TC::ConvertirEnDateXML(AValeur));
      break;
    case cdxReel:
      AArticle.SetReel(N, TC::ConvertirEnReel(AValeur));
      break;
    case cdxEntier:
      AArticle.SetCardinal(N, TC::ConvertirEnEntier(AValeur));
      break;
    case cdxBooleen:
      AArticle.SetBooleen(N, TC::ConvertirEnBooleen(AValeur));
      break;
    case cdxReference: {
      TRef<IErreurStatut> Erreur;
      // Creation needs both a file read and KDbXMLCreee, so setting a key for a search never adds
      // an article.
      TRef<TArticleDbXML> Cible =
          TC::GetArticle(AValeur, ALigne.FCible, (ALigne.FOptions & KDbXMLPartieCle) != 0, AArticle.BaseDbXML(), Erreur,
                         ALecture && (ALigne.FOptions & KDbXMLCreee) != 0);
      AArticle.SetArticleReference(N, Cible.get());
      if (Cible) Cible->LibererTransitoire();
      // In search mode the status stays null, and an unknown code just leaves the reference empty.
      if (ALecture) AErreur = Erreur;
      break;
    }
  }
}
}  // namespace

void TChampsDbXML::Convertir(TArticleDbXML& AArticle, const TLignesChampsDbXML& ALignes, Integer AIndice,
                             const String& AValeur, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  const TLigneChampDbXML* L = Ligne(ALignes, AIndice);
  if (!L) {
    AErreur = ErreurChampInconnu(AArticle);
    return;
  }
  ConvertirLigne(AArticle, *L, AValeur, true, AErreur);
}

String TChampsDbXML::GetClePrimaire(TArticleDbXML& AArticle, const TLignesChampsDbXML& ALignes) {
  const TLigneChampDbXML* L = LigneCle(ALignes);
  if (!L) return String();
  using TC = TConversionBaseDbXML;
  switch (L->FConversion) {
    case cdxTexte:
      return AArticle.GetChaine(L->FNumero);
    case cdxDate:
    case cdxDateXML:
      return TC::ConvertirDeDate(AArticle.GetDate(L->FNumero));
    case cdxReel:
      return TC::ConvertirDeReel(AArticle.GetReel(L->FNumero));
    case cdxEntier:
      return TC::ConvertirDeEntier(AArticle.GetCardinal(L->FNumero), -1, -1);
    case cdxBooleen:
      return TC::ConvertirDeBooleen(AArticle.GetBooleen(L->FNumero));
    case cdxReference: {
      TRef<TArticle> Cible = AArticle.GetArticleReference(L->FNumero);
      // A reference key is followed through the target's own GetClePrimaire, which may itself
      // follow another reference.
      auto* DbXML = dynamic_cast<TArticleDbXML*>(Cible.get());
      return DbXML ? DbXML->GetClePrimaire() : String();
    }
  }
  return String();
}

void TChampsDbXML::SetClePrimaire(TArticleDbXML& AArticle, const TLignesChampsDbXML& ALignes, const String& AValeur,
                                  Integer& AIndex) {
  // Set before the early exit, so a class without a key row, or a key without an index name,
  // reports no index.
  AIndex = KIndiceArticleNul;
  const TLigneChampDbXML* L = LigneCle(ALignes);
  if (!L) return;
  TRef<IErreurStatut> Ignoree;
  ConvertirLigne(AArticle, *L, AValeur, false, Ignoree);
  if (L->FIndex && *L->FIndex) AIndex = TArticleDbXML::NumeroIndexPartage(L->FIndex, KIndiceArticleNul);
}

}  // namespace qv
