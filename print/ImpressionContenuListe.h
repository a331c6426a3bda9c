// The content of a printable list: its columns (TColonne, TColonnesImprimableListe), one list and
// its traversal by rows and column slices (TListe, TListeSimple), and the lists of a report run
// (TSourcesListes).
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/base/EnsembleInteger.h"
#include "print/ImpressionBloc.h"
#include "print/ImpressionMecanisme.h"

namespace qv {

QV_ENUMERATION(TypeOptionColonne, impLargeurAdaptative, impHorsCadreAutorise)
using TypeOptionsColonne = TEnsemble<TypeOptionColonne>;

class TColonne {
 public:
  TColonne() = default;
  void Clone(const TColonne& AColonne) { *this = AColonne; }

  Integer Identifiant = 0;
  // Printer pixels; for an adaptive column, its weight until the columns are stretched.
  Integer Largeur = 0;
  TypeOptionsColonne OptionsColonne;
};

class TColonnesImprimableListe : public TColonnesImprimable {
 public:
  Integer GetNbColonnes() const override { return Integer(FColonnes.size()); }
  // 0 for ANum ≤ 0, else the widths of the first min(ANum, count) columns.
  Integer PositionColonne(Integer ANum) const override;
  // 0 beyond the last column.
  Integer LargeurColonne(Integer ANum) const override;
  Integer LargeurDesColonnes() const;
  // ALargeur hundredths of a centimetre (tenths of a millimetre) in horizontal printer pixels.
  virtual Integer LargeurEnPixels(double ALargeur) const;
  virtual std::unique_ptr<TColonne> CreerColonne() { return std::make_unique<TColonne>(); }
  virtual void SupprimerColonnes();

  TColonne& AjouterColonne();
  TColonne& InsererColonne(Integer APosition);
  // Unless impHorsCadreAutorise is asked, the width is cut to what remains of the visible width.
  TColonne& AjouterColonne(Integer AIdentifiant, Integer ALargeurPixel, TypeOptionsColonne AOptionsColonne);
  TColonne& AjouterColonneMM(Integer AIdentifiant, double ALargeurMM, TypeOptionsColonne AOptionsColonne);

  Integer GetNumColonneParIdent(Integer AIdent) const;
  TColonne* GetColonneParNum(Integer ANum) const;
  TColonne* GetColonneParIdent(Integer AIdent) const;
  std::vector<Integer> GetListeIdentifiants() const;

  // Stretches the adaptive columns over what the fixed ones leave; false with no weight.
  bool AdapterColonnesSurLargeur();

  // In title row ARow, column AIdentifiant belongs to group AIDSurColonne.
  void AjouterColonneDansGroupeColonnes(Integer AIdentifiant, Cardinal AIDSurColonne, Cardinal ARow);
  // The title cell of column AIdentifiant in row ARow of a title of ANombreLignes rows; its group
  // (0 for none).
  Cardinal CalculerTitreColonnes(const TBlocImpression& ABloc, Integer AIdentifiant, Cardinal ARow,
                                 Cardinal ANombreLignes, TRectImp& ARect) const;

 private:
  bool GroupeDe(Integer ANumColonne, Cardinal ARow, Cardinal& AGroupe) const;

  std::vector<std::unique_ptr<TColonne>> FColonnes;
  std::unique_ptr<std::map<String, Cardinal>> FDefinitionGroupeColonnes;
};

class TListe {
 public:
  explicit TListe(std::unique_ptr<TColonnesImprimableListe> AColonnesImprimable);
  TListe() : TListe(std::make_unique<TColonnesImprimableListe>()) {}
  explicit TListe(Integer ANombreElementsVertical) : TListe() { NombreElementsVertical = ANombreElementsVertical; }
  virtual ~TListe() = default;
  TListe(const TListe&) = delete;
  TListe& operator=(const TListe&) = delete;

  // Back to column 0 and row 0, no page.
  virtual void Vider();
  virtual void InitialiserParcoursHorizontal(Integer AInitDepartHorizontal) { FIndiceParcoursHorizontal = AInitDepartHorizontal; }
  virtual void InitialiserParcoursVertical(Integer AInitDepartVertical) { FIndiceParcoursVertical = AInitDepartVertical; }
  virtual bool EstEpuiseHorizontal() const;
  virtual bool EstEpuiseVertical() const;
  virtual bool EstDernierVertical(bool AAvecPiedDeListe) const;
  virtual void Avancer();
  virtual void AvancerHorizontal();
  virtual void AvancerVertical() { ++FIndiceParcoursVertical; }
  virtual bool ListeDeDocumentIdentique(const TListe&) const { return true; }
  virtual String GetNomDocument() const { return {}; }
  virtual String StrTitreListe(const TOptionsImprimable&) const { return {}; }

  void InitialiserParcours(Integer AInitDepartHorizontal, Integer AInitDepartVertical) {
    InitialiserParcoursHorizontal(AInitDepartHorizontal);
    InitialiserParcoursVertical(AInitDepartVertical);
  }
  bool EstEpuise() const { return IgnorerListe || (EstEpuiseVertical() && EstEpuiseHorizontal()); }
  // From the slice's first column, the columns that start before the visible width.
  Integer NombreColonnesTranche() const;
  bool ParcoursSurPiedDeListe() const {
    return FIndiceParcoursVertical == NombreElementsVertical && AvecPiedDeListe;
  }
  bool ParcoursEnCours() const {
    return !EstEpuise() && (FIndiceParcoursVertical > 0 || FIndiceParcoursHorizontal > 0);
  }
  std::vector<Integer> GetIndicesColonnes() const;
  // The block's cells of column ANumCol over ANbLignes lines, moved left by the slice's start and
  // kept inside the block.
  TRectImp GetColonneDeLigne(const TBlocImpression& ABloc, Integer ANumCol, Integer ANumLigne, Integer ANbLignes) const;

  TColonnesImprimableListe& Colonnes() const { return *FColonnes; }
  const TypeEnsembleInteger& Pages() const { return FPages; }
  TypeEnsembleInteger& Pages() { return FPages; }
  Integer IndiceParcoursHorizontal() const { return FIndiceParcoursHorizontal; }
  Integer IndiceParcoursVertical() const { return FIndiceParcoursVertical; }

  TypePositionnementBloc PositionnementBloc{impActionForcerUtilisationTotalBloc};
  bool IgnorerListe = false;
  Integer NombreElementsVertical = 0;
  bool AvecPiedDeListe = false;

 protected:
  std::unique_ptr<TColonnesImprimableListe> FColonnes;
  TypeEnsembleInteger FPages;
  Integer FIndiceParcoursHorizontal = 0;
  Integer FIndiceParcoursVertical = 0;
};

// A list of a fixed number of lines, with no foot.
class TListeSimple : public TListe {
 public:
  explicit TListeSimple(Integer ANombreLignes) : FNombreLignes(ANombreLignes) {}
  bool EstEpuiseVertical() const override { return FIndiceParcoursVertical >= FNombreLignes; }
  Integer NombreLignes() const { return FNombreLignes; }

 private:
  Integer FNombreLignes;
};

class TSourcesListes {
 public:
  void Vider() {
    FListes.clear();
    FIndiceParcours = -1;
  }
  void InitialiserParcours() { FIndiceParcours = 0; }
  bool EstEpuise() const { return FIndiceParcours < 0 || FIndiceParcours >= Count(); }
  TListe* GetListeCourante() const { return EstEpuise() ? nullptr : FListes[size_t(FIndiceParcours)].get(); }
  void AvancerListe() { ++FIndiceParcours; }
  // To the next list only when the current one exists and is exhausted.
  void Avancer();
  // An already exhausted list is freed (−1) when asked; otherwise appended, its position answered.
  Integer AjouterListe(std::unique_ptr<TListe> AListe, bool ASupprimerListeEpuise);
  void AjouterNumeroPageDansListeCourante(Integer ANumeroPage);
  TListe* PremiereListePageNumero(Integer ANumeroPage) const;
  bool ListeCouranteEstNouveauDocument() const;

  Integer Count() const { return Integer(FListes.size()); }
  TListe& Items(Integer AIndex) const { return *FListes[size_t(AIndex)]; }
  Integer IndiceParcoursListe() const { return FIndiceParcours; }

 private:
  std::vector<std::unique_ptr<TListe>> FListes;
  Integer FIndiceParcours = -1;
};

}  // namespace qv
