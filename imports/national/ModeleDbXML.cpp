/*
 * Applies the rows of a TModeleArticleDbXML to a table, a reader or an article, on behalf of the
 * methods that QV_ARTICLE_DBXML puts in a model class. The Declarer functions walk the model to
 * announce indexes, element associations and tags. Convertir then takes a field number with its
 * text, finds the row and lets its kind choose the conversion and the setter. SetClePrimaire goes
 * through Convertir too, and gets its search index from the number DeclarerIndex recorded under
 * the index's name. The model is only read here, and results go into the objects passed in.
 */
#include "imports/national/ModeleDbXML.h"

#include <map>

#include "core/base/Format.h"
#include "imports/national/ConversionBaseDbXML.h"

namespace qv {

QV_RESOURCESTRING(SChampInconnu, u"%s.Convertir : Champ inconnu !")
QV_RESOURCESTRING(SImpossibleDeLierAuParent, u"%s - Impossible de lier au parent")

namespace {
// Linear search by field number, since a row's position in the list need not match its number. The
// pointer aims into the model's own vector; null means no such row.
const TChampDbXML* Rangee(const TModeleArticleDbXML& AModele, Integer AIndice) {
  for (const TChampDbXML& C : AModele.Champs)
    if (C.Numero == AIndice) return &C;
  return nullptr;
}
}  // namespace

Integer TOperationsModeleDbXML::NumeroIndex(const char16_t* ANom) {
  return TArticleDbXML::NumeroIndexPartage(ANom, KIndiceArticleNul);
}

void TOperationsModeleDbXML::DeclarerIndex(const TModeleArticleDbXML& AModele, TTable* ATable) {
  TArticleDbXML::DeclarerIndex(ATable);
  for (const TIndexDbXML& I : AModele.Index) {
    std::vector<Integer> Cle;
    // Each field takes three integers: number, sort order, comparison mode. Fields {4, 7} give {4,
    // ascending, 0, 7, ascending, 0}.
    for (Integer Champ : I.Champs) Cle.insert(Cle.end(), {Champ, static_cast<Integer>(dtTriCroissant), 0});
    TArticleDbXML::NumeroIndexPartage(I.Nom, ATable->AjouterIndex(I.Nom, Cle, I.Regle));
  }
}

void TOperationsModeleDbXML::DeclarerNoeuds(const TModeleArticleDbXML& AModele, TDbXMLReader& AReader) {
  // The class function is called here, not when the model is built; a null one passes a null
  // class.
  for (const TNoeudDbXML& N : AModele.Noeuds) AReader.AjouterAssociation(N.Nom, N.Type, N.Classe ? N.Classe() : nullptr);
}

void TOperationsModeleDbXML::DeclarerChamps(const TModeleArticleDbXML& AModele, TDbXMLReader& AReader) {
  // The size comes from the highest number, not the row count: rows 3, 7 and 5 give 8. Untagged
  // rows count too, though they declare no tag.
  Integer Plus = 0;
  for (const TChampDbXML& C : AModele.Champs) Plus = std::max(Plus, C.Numero);
  AReader.DimensionnerChamps(Plus + 1);
  for (const TChampDbXML& C : AModele.Champs)
    if (C.Tag[0] != 0) AReader.DeclarerChamp(C.Numero, C.Tag);
}

String TOperationsModeleDbXML::SansBlancsFinaux(const String& ATexte) {
  // Tabs and line ends go as well as spaces; leading blanks stay, and an all-blank text becomes
  // empty.
  size_t Fin = ATexte.size();
  while (Fin > 0 && ATexte[Fin - 1] <= u' ') --Fin;
  return ATexte.substr(0, Fin);
}

TRef<IErreurStatut> TOperationsModeleDbXML::ErreurLienParent(const String& ANomClasse) {
  return TErreurStatut::Creer(Texte(SImpossibleDeLierAuParent, {ANomClasse}), SE_Erreur | SE_Tracer);
}

void TOperationsModeleDbXML::Convertir(const TModeleArticleDbXML& AModele, TArticleDbXML& AArticle, Integer AIndice,
                                       const String& AValeur, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  const TChampDbXML* C = Rangee(AModele, AIndice);
  // Link fields have a row but no conversion from text, so they are refused like unknown numbers.
  if (!C || C->Genre == GCX_Lien) {
    const String Message = AModele.TexteChampInconnu[0] != 0
                             ? String(AModele.TexteChampInconnu)
                             : Texte(SChampInconnu, {AArticle.ClasseObjet().NomClasse()});
    AErreur = TErreurStatut::Creer(Message, SE_Erreur | SE_Tracer);
    return;
  }
  switch (C->Genre) {
    case GCX_Texte:
      AArticle.SetChaine(AIndice, AValeur);
      break;
    case GCX_TexteTronque:
      AArticle.SetChaine(AIndice, SansBlancsFinaux(AValeur));
      break;
    case GCX_Date:
      AArticle.SetDate(AIndice, TConversionBaseDbXML::ConvertirEnDate(AValeur));
      break;
    case GCX_DateSts:
      // A slash selects the reader: "12/03/2020" goes to ConvertirEnDate, "2020-03-12" to
      // ConvertirEnDateXML.
      AArticle.SetDate(AIndice, AValeur.find(u'/') != String::npos ? TConversionBaseDbXML::ConvertirEnDate(AValeur)
                                                                    : TConversionBaseDbXML::ConvertirEnDateXML(AValeur));
      break;
    case GCX_Reel:
      AArticle.SetReel(AIndice, TConversionBaseDbXML::ConvertirEnReel(AValeur));
      break;
    case GCX_Cardinal:
      AArticle.SetCardinal(AIndice, TConversionBaseDbXML::ConvertirEnEntier(AValeur));
      break;
    case GCX_Entier:
      AArticle.SetInteger(AIndice, static_cast<Integer>(TConversionBaseDbXML::ConvertirEnEntier(AValeur)));
      break;
    case GCX_Booleen:
      AArticle.SetBooleen(AIndice, TConversionBaseDbXML::ConvertirEnBooleen(AValeur));
      break;
    case GCX_Reference:
    case GCX_ReferenceCle:
    case GCX_ReferenceCreee:
    case GCX_ReferenceCreeeTronquee: {
      const String Cle = C->Genre == GCX_ReferenceCreeeTronquee ? SansBlancsFinaux(AValeur) : AValeur;
      TRef<TArticleDbXML> Trouve =
          TConversionBaseDbXML::GetArticle(Cle, C->Cible(), C->Genre == GCX_ReferenceCle, AArticle.FBaseDbXML, AErreur,
                                           C->Genre == GCX_ReferenceCreee || C->Genre == GCX_ReferenceCreeeTronquee);
      // Also runs when nothing was found, so the field then receives a null reference.
      AArticle.SetArticleReference(AIndice, Trouve.get());
      if (Trouve) Trouve->LibererTransitoire();
      break;
    }
    case GCX_Lien:
      break;
  }
}

String TOperationsModeleDbXML::GetClePrimaire(const TModeleArticleDbXML& AModele, TArticleDbXML& AArticle) {
  if (AModele.ChampCle < 0 || AModele.AccesCle == ACX_EcritureSeule) return String();
  const TChampDbXML* C = Rangee(AModele, AModele.ChampCle);
  // An integer key is rendered in decimal, 42 as "42".
  if (C && C->Genre == GCX_Entier) return Format(u"%d", {AArticle.GetInteger(AModele.ChampCle)});
  return AArticle.GetChaine(AModele.ChampCle);
}

void TOperationsModeleDbXML::SetClePrimaire(const TModeleArticleDbXML& AModele, TArticleDbXML& AArticle,
                                            const String& AValeur, Integer& AIndex) {
  // Set before the early return, so a read-only key still reports its index.
  AIndex = AModele.IndexCle ? NumeroIndex(AModele.IndexCle) : KIndiceArticleNul;
  if (AModele.ChampCle < 0 || AModele.AccesCle == ACX_LectureSeule) return;
  TRef<IErreurStatut> Erreur;
  Convertir(AModele, AArticle, AModele.ChampCle, AValeur, Erreur);
}

}  // namespace qv
