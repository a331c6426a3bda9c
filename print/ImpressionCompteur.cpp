/*
 * Prints the counter table as a list report whose rows are read from the source by index. Lancer
 * builds the report, sets its options, attaches a target and runs it; the printable then supplies
 * the columns, the heading and as many rows as each block holds. The list's own cursor carries the
 * position from one block to the next.
 */
#include "print/ImpressionCompteur.h"

#include "core/base/Format.h"

namespace qv {

TImprimableCompteur::TImprimableCompteur(TRapport& ARapport, ISourceCompteurs& ASource)
    : TImprimableListe(ARapport), FSource(ASource) {}

// The row count is read once here, a negative one counting as 0. Emptying the sources first keeps
// a second call from adding the list twice.
void TImprimableCompteur::Initialiser() {
  SourcesListes().Vider();
  SourcesListes().AjouterListe(std::make_unique<TListeSimple>(std::max<Integer>(0, FSource.NombreTables())), false);
  TImprimableListe::Initialiser();
}

void TImprimableCompteur::DeclarerColonnes() {
  TImprimableListe::DeclarerColonnes();
  TColonnesImprimableListe& C = GetListeCourante()->Colonnes();
  const Integer L = C.LargeurVisible();
  C.AjouterColonneMM(0, 60, {});
  // The product comes before the division to keep precision: a width of 2000 gives 800, then 200
  // for each of the other three.
  C.AjouterColonne(1, L * 40 / 100, {});
  C.AjouterColonne(2, L * 10 / 100, {});
  C.AjouterColonne(3, L * 10 / 100, {});
  C.AjouterColonne(4, L * 10 / 100, {});
}

void TImprimableCompteur::ImprimerEnteteListe(TBlocImpression& ABloc, bool) {
  AffecterPoliceParDefaut(ABloc);
  AjusterHauteurCellule(ABloc, 1);
  TPoliceImp& P = ABloc.Canvas().Police();
  P.Gras = true;
  P.Souligne = true;
  TDessinImp::EcrireTexte(ABloc.Canvas(), ABloc.GetLignes(ABloc.NumLigneRef(), 1), Texte(SValeurDesCompteurs), 0, 2,
                          true, u".");
  P.Gras = false;
  P.Souligne = false;
  // One line for the heading and one left blank; HauteurEnteteListe announces the same two lines,
  // so change both together.
  ABloc.AvancerLigneRef(2, true);
}

Integer TImprimableCompteur::HauteurEnteteListe(TBlocImpression&, bool) { return 2 * FOptions->HauteurLigneStd(0); }

bool TImprimableCompteur::ImprimerLignes(TBlocImpression& ABloc, bool) {
  AffecterPoliceParDefaut(ABloc);
  AjusterHauteurCellule(ABloc, 1);
  TListe& L = *GetListeCourante();
  // Taken before the loop, so the answer says whether rows were waiting on entry, not whether some
  // remain. With 25 rows and room for 10, three calls answer true and a fourth false.
  const bool Restait = !L.EstEpuiseVertical();
  while (!L.EstEpuiseVertical() && ABloc.NbLignesLibres() > 0) {
    const std::optional<TLigneCompteur> T = FSource.Ligne(L.IndiceParcoursVertical());
    auto Cellule = [&](Integer ACol, const String& ATexte) {
      // The reference line moves down with each row: a row is the cell of its own line.
      EcrireTexteAvecMarges(ABloc, ABloc.GetCellule(ABloc.NumLigneRef(), ACol), ATexte, 0, 2, true);
    };
    if (T) {
      Cellule(1, T->NomClasse);
      Cellule(2, Format(u"%d", {T->Compteur}));
      Cellule(3, Format(u"%d", {T->PlusGrandIdent}));
      Cellule(4, Format(u"%d", {T->NombreArticles}));
    } else {
      Cellule(3, u"NC");
    }
    // Both cursors must advance, even for a row without data: this one moves down the page, the
    // next one through the list.
    ABloc.AvancerLigneRef(1, true);
    L.AvancerVertical();
  }
  return Restait;
}

bool TImpressionCompteur::Lancer(ISourceCompteurs& ASource, const String& ANomBase,
                                 const TFabriqueCible& AFabriqueCible, TypeCibleRapport ATypeCible) {
  TRapport Rapport;
  // Declared outside the try so that the target is still alive when the handler detaches it from
  // the report, which was given only a bare pointer.
  std::unique_ptr<TCibleRapport> Cible;
  bool Resultat = false;
  try {
    TImprimableCompteur& I = Rapport.CreerImprimable<TImprimableCompteur>(ASource);
    I.OptionsListe().AvecTitre = false;
    TOptionsRapport& O = Rapport.Options();
    O.Orientation = poPortrait;
    O.NomDuJob = u"Compteurs";
    O.AvecBase = true;
    O.NomBase = ANomBase;
    O.NomProduit = u"VELTRAC";
    Cible = AFabriqueCible(Rapport);
    Rapport.SetCibleRapport(Cible.get(), ATypeCible);
    Resultat = Rapport.Lancer();
  } catch (const std::exception& E) {
    Rapport.LibererPages();
    Rapport.SetCibleRapport(nullptr, impCibleAucune);
    // The pages are freed and the target detached before this test, so a failure that is not a
    // print failure leaves with that done too.
    if (!TExceptionImpression::Traiter(E)) throw;
    return false;
  }
  Rapport.LibererPages();
  Rapport.SetCibleRapport(nullptr, impCibleAucune);
  return Resultat;
}

}  // namespace qv
