/*
 * Fills the school base's parameter datum with one named block per parameter object, and reads
 * past the survey data of the year block. The block class fixes the stored layout, the parameter
 * class the object it reads into, and the name identifies the block in the datum. The
 * teacher-edition block is added separately, because it belongs to some bases and not to others.
 */
#include "school/store/NetParametresBlocsDor.h"

#include "school/store/NetParametresCalendrier.h"
#include "school/store/NetParametresEtablissement.h"
#include "school/store/NetParametresNotation.h"

namespace qv {

namespace {

// TBloc is the stored form and TParametres the object behind it. Without a base the block is still
// added, over a null parameter object, so the datum holds the same set of names either way.
template <class TBloc, class TParametres>
void AjouterBloc(TNetDonneeParametresBaseDor& ADonnee, TNetBase* ANetBase, TBaseXiDor* ABaseXi, const char16_t* ANom) {
  TParametres* Parametres = ABaseXi ? ABaseXi->Parametres<TParametres>() : nullptr;
  ADonnee.AjouterParametres(CreerPossede<TBloc>(ANetBase, Parametres, String(ANom)));
}

}  // namespace

// Blocks enter the datum in the order of these calls. The names are part of the stored format:
// renaming one would keep existing bases from matching it.
void CreerBlocsParametresDor(TNetDonneeParametresBaseDor& ADonnee, TNetBase* ANetBase, TBaseXiDor* ABaseXi) {
  AjouterBloc<TNetParametresNomSeul, TParametresAbsenceEleve>(ADonnee, ANetBase, ABaseXi, u"ABS");
  AjouterBloc<TNetParametresNomSeul, TParametresBrevet>(ADonnee, ANetBase, ABaseXi, u"BRE");
  AjouterBloc<TNetParametresContact, TParametresContact>(ADonnee, ANetBase, ABaseXi, u"CTCT");
  AjouterBloc<TNetParametresNomSeul, TParametresDEP>(ADonnee, ANetBase, ABaseXi, u"DEP");
  AjouterBloc<TNetParametresNomSeul, TParametresExportNotanet>(ADonnee, ANetBase, ABaseXi, u"EXP");
  AjouterBloc<TNetParametresNomSeul, TParametresGEP>(ADonnee, ANetBase, ABaseXi, u"PGEP");
  AjouterBloc<TNetParametresGrille, TParametresGrille>(ADonnee, ANetBase, ABaseXi, u"GRL");
  AjouterBloc<TNetParametresAnnee, TParametresAnnee>(ADonnee, ANetBase, ABaseXi, u"ANNEE");
  AjouterBloc<TNetParametresNomSeul, TParametresCalculateur>(ADonnee, ANetBase, ABaseXi, u"CALC");
  AjouterBloc<TNetParametresNomSeul, TParametresConfiguration>(ADonnee, ANetBase, ABaseXi, u"PCF");
  AjouterBloc<TNetParametresNomSeul, TParametresIdentite>(ADonnee, ANetBase, ABaseXi, u"PID");
  AjouterBloc<TNetParametresNomSeul, TParametresImpression>(ADonnee, ANetBase, ABaseXi, u"IMP");
  AjouterBloc<TNetParametresNomSeul, TParametresLibelle>(ADonnee, ANetBase, ABaseXi, u"LIBL");
  AjouterBloc<TNetParametresNomSeul, TParametresMonoposte>(ADonnee, ANetBase, ABaseXi, u"MON");
  AjouterBloc<TNetParametresNotation, TParametresNotation>(ADonnee, ANetBase, ABaseXi, u"NOT");
  AjouterBloc<TNetParametresNomSeul, TParametresPrevisionnel>(ADonnee, ANetBase, ABaseXi, u"PRV");
  AjouterBloc<TNetParametresNomSeul, TParametresPropriete>(ADonnee, ANetBase, ABaseXi, u"PROP");
  AjouterBloc<TNetParametresNomSeul, TParametresRessources>(ADonnee, ANetBase, ABaseXi, u"RESS");
  AjouterBloc<TNetParametresNomSeul, TParametresSite>(ADonnee, ANetBase, ABaseXi, u"SIT");
  AjouterBloc<TNetParametresNomSeul, TParametresStatistiques>(ADonnee, ANetBase, ABaseXi, u"STAT");
  AjouterBloc<TNetParametresNomSeul, TParametresTachesAuto>(ADonnee, ANetBase, ABaseXi, u"PTA");
}

// AjouterBloc returns nothing, so the new block is fetched back by name. The datum owns it; the
// caller gets a borrowed pointer.
TNetParametresBase* CreerBlocDastrel(TNetDonneeParametresBaseDor& ADonnee, TNetBase* ANetBase, TBaseXiDor* ABaseXi) {
  AjouterBloc<TNetParametresNomSeul, TParametresDastrel>(ADonnee, ANetBase, ABaseXi, cNomBlocDastrel);
  return ADonnee.Bloc(cNomBlocDastrel);
}

void DonnerVersionBase(TBaseXiDor&, const TypeVersion&) {}

// Reads the survey data and discards every value: the aim is to leave the formatter exactly after
// them, so that the next field is read from its right place. Nothing reaches the parameters.
void LireDonneesEnqueteDansAnnee(TNetParametresBaseDorvan&, IFormatter* AFormatter) {
  TNetParametresBase::VerifierCanari(AFormatter);
  // Two runs follow each other, each with its own count: counts of 3 and 2 make five doubles in
  // all, and a count of 0 reads none.
  for (Integer DemiJour = 0; DemiJour < 2; ++DemiJour) {
    const Integer Nombre = fil::Lire<Integer>(AFormatter);
    // Checked before the loop, with 8 bytes per Double, so that a damaged count is caught before
    // it drives the reads.
    VerifierNombreLisible(AFormatter, Nombre, 8);
    for (Integer I = 0; I < Nombre; ++I) fil::Lire<Double>(AFormatter);
  }
  TNetParametresBase::VerifierCanari(AFormatter);
  // One more integer lies after the closing canary and must be consumed too, or the following read
  // would start on it.
  fil::Lire<Integer>(AFormatter);
}

}  // namespace qv
