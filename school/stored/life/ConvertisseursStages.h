// What this product's older internships leave to do once the whole base is read: one date range
// each internship and each session held inline (the converters "DatesStage" and
// "DatesSessionDeStage", registered by the internships' and sessions' instantiators for a base of
// this product below 20), and, below 11, the teacher each internship held (the converter
// "ProfesseursStageVLTAvant11", which the base's upgrade turns into teacher links,
// CreerRelationsProfesseurs). Every converter belongs to the stored base being read (its
// converters' dictionary) and goes with it: two bases read in turn share nothing.
//
//   if (auto* D = ConvertisseurAvantDorvan<TConvertisseurDatesStageVLTAvantDorvan>(T.GetConvertisseurs(),
//                                                                                   CNomConvertisseurDatesStage))
//     if (!D->AjouterDates(N.Ident, N.DateDebut, N.DateFin)) ... an error of the record
#pragma once

#include <functional>
#include <map>

#include "core/base/Types.h"
#include "core/objets/ObjetInterfacable.h"
#include "store/NetXi.h"

namespace qv {

class TNetBaseDor;
struct IServicesConversionNet;
class TNetXiDor;

inline constexpr const char16_t* CNomConvertisseurDatesStage = u"DatesStage";
inline constexpr const char16_t* CNomConvertisseurDatesSessionDeStage = u"DatesSessionDeStage";
inline constexpr const char16_t* CNomConvertisseurProfesseursStage = u"ProfesseursStageVLTAvant11";

// One date range per stored ident, made an article of the dates' table once the base is read
// (through the conversion services, each refusal journalled and the next going on); an ident
// that no article of the owners' table has by then is skipped.
class TConvertisseurDatesVLTAvantDorvan : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
  QV_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
 public:
  struct TypeIntervalDatetime {
    TDateTime DateDebut;
    TDateTime DateFin;
  };
  explicit TConvertisseurDatesVLTAvantDorvan(TBaseXi* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  // False, and nothing added, when the ident already has its pair.
  bool AjouterDates(Cardinal AIdent, TDateTime ADateDebut, TDateTime ADateFin);
  const std::map<Cardinal, TypeIntervalDatetime>& Dates() const noexcept { return FDates; }
  void TraiterPostLecture() override;

 protected:
  // The owner's number of a stored ident, 0 when none; the creation of its range.
  virtual Cardinal NumeroProprietaire(Cardinal AIdent) const = 0;
  virtual void CreerDates(IServicesConversionNet& AServices, Cardinal ANumero, const TypeIntervalDatetime& ADates) = 0;
  virtual const char16_t* Lieu() const = 0;
  TBaseXi* FBase;

 private:
  std::map<Cardinal, TypeIntervalDatetime> FDates;
};

// The internships' ranges ("DatesStage"), into DATESSTAGE.
class TConvertisseurDatesStageVLTAvantDorvan : public TConvertisseurDatesVLTAvantDorvan {
 public:
  using TConvertisseurDatesVLTAvantDorvan::TConvertisseurDatesVLTAvantDorvan;

 protected:
  Cardinal NumeroProprietaire(Cardinal AIdent) const override;
  void CreerDates(IServicesConversionNet& AServices, Cardinal ANumero, const TypeIntervalDatetime& ADates) override;
  const char16_t* Lieu() const override { return u"TConvertisseurDatesStageVLTAvantDorvan"; }
};

// The sessions' ranges ("DatesSessionDeStage"), into DATESSESSION.
class TConvertisseurDatesSessionDeStageVLTAvantDorvan : public TConvertisseurDatesVLTAvantDorvan {
 public:
  using TConvertisseurDatesVLTAvantDorvan::TConvertisseurDatesVLTAvantDorvan;

 protected:
  Cardinal NumeroProprietaire(Cardinal AIdent) const override;
  void CreerDates(IServicesConversionNet& AServices, Cardinal ANumero, const TypeIntervalDatetime& ADates) override;
  const char16_t* Lieu() const override { return u"TConvertisseurDatesSessionDeStageVLTAvantDorvan"; }
};

// The teacher of each oldest internship, by internship number (the last read wins); the base's
// upgrade reads it.
class TConvertisseurProfesseursStageVLTAvant11 : public TObjetInterfacable {
 public:
  TConvertisseurProfesseursStageVLTAvant11() : TObjetInterfacable(true) {}
  void Affecter(Cardinal AStage, Cardinal AProfesseur) { FProfesseurs[AStage] = AProfesseur; }
  const std::map<Cardinal, Cardinal>& Professeurs() const noexcept { return FProfesseurs; }

 private:
  std::map<Cardinal, Cardinal> FProfesseurs;
};

// The date range of an older record handed to the base's converter ANom when it holds one; a
// second range for one ident is an error of the record (its dates not added, the article kept).
void AjouterDatesAnciennes(const TNetXiDor& ATable, const char16_t* ANom, Cardinal AIdent, TDateTime ADateDebut,
                           TDateTime ADateFin, TRef<IErreur>& AErreur);

// The converter ANom of type T registered, fresh, in the base's dictionary for a base of this
// product below AAvant (nothing otherwise, nor without a dictionary).
void RecenserConvertisseurStage(const TNetXi* ATable, TNetBaseDor* ANetBase, const char16_t* ANom, Byte AAvant,
                                const std::function<TRef<IInterface>()>& ACreer);

// The teacher links of an oldest base's internships (its converter "ProfesseursStageVLTAvant11"),
// in ascending internship number, each created through the conversion services, a refusal
// journalled and the next going on: the number of links made. Nothing without that converter.
Integer CreerRelationsProfesseurs(TBaseXi* ABase, const TDictionnaireConvertisseurs* AConvertisseurs);

// The grouped-subject links of an oldest base's students, after its teacher links: for each
// subject in ident order, each exam its grouped subject is linked to (in that links' order) gives
// its registered students the link of that grouped subject and subject, through the conversion
// services (OOT_ContinuerSiErreur; a refusal journalled and the next going on). A subject whose
// grouped subject has no exam gives none. The number of calls made.
Integer CompleterRelationsAvant11(TBaseXi* ABase);

}  // namespace qv
