#include "users/NetTableUTI_GroupeUtilisateurs.h"

#include "store/ConversionsReferences.h"
#include "users/NetBaseUtilisateurs.h"

namespace qv {

namespace {

// A group read (either layout), its kind of authorisation read apart: an administration group
// receives the interventions' default rights; another group read from a file older than the
// users base has its rights converted by them.
template <class TNet>
void ConvertirGroupeStocke(const TNet& ANet, TypeGroupeUtilisateurs& AXi, TypeGenreAutorisation AAutorisations,
                           TNetXiBaseUtilisateurs& ATable) {
  AXi.Ident = ANet.Ident;
  AXi.Nom = ANet.Nom;
  AXi.Autorisations = AAutorisations;
  AXi.Droits = ANet.Droits;
  AXi.DeconnexionAuto = ANet.DeconnexionAuto;
  AXi.DelaiDeconnexion = ANet.DelaiDeconnexion;
  AXi.Synchronise = true;
  TNetBaseUtilisateurs* Base = ATable.GetNetBaseUtilisateurs();
  IInterventionsBaseUtilisateurs* Interventions = Base ? Base->GetInterventions() : nullptr;
  if (!Interventions) return;
  if (AXi.Autorisations == GA_Admin)
    Interventions->GetDroitsParDefaut(AXi.Droits);
  else if (VersionInferieure(Base->GetVersionOrigine(), Base->GetVersionProgramme()))
    Interventions->ConvertirDroitsGroupe(Base->GetVersionOrigine(), AXi.Droits);
}

}  // namespace

void TNetGroupeUtilisateurs::ConvertirNetEnXi(const TypeNetGroupeUtilisateurs& ANet, TypeGroupeUtilisateurs& AXi,
                                              TRef<IErreur>& AErreur, Integer) {
  ConvertirGroupeStocke(ANet, AXi,
                        EnumerationStockeeLue(ANet.Autorisations, GA_Consult, GA_Consult, u"Autorisations", AErreur), *this);
  AXi.NumeroDozeZod = IdentVersNumero(TableDonnee(CNomDonneeDozeZod), ANet.IdentDozeZod, false, 0, false, AErreur, this);
}

void TNetGroupeUtilisateurs::ConvertirXiEnNet(const TypeGroupeUtilisateurs& AXi, TypeNetGroupeUtilisateurs& ANet,
                                              TRef<IErreur>& AErreur, Cardinal, Integer) {
  ANet.Ident = AXi.Ident;
  ANet.Nom = AXi.Nom;
  ANet.Autorisations = static_cast<Cardinal>(AXi.Autorisations);
  ANet.Droits = AXi.Droits;
  ANet.DeconnexionAuto = AXi.DeconnexionAuto;
  ANet.DelaiDeconnexion = AXi.DelaiDeconnexion;
  ANet.IdentDozeZod = NumeroVersIdent(TableDonnee(CNomDonneeDozeZod), AXi.NumeroDozeZod, false, 0, false, AErreur, this);
}

void TNetGroupeUtilisateursAvant_3_0_1::ConvertirNetEnXi(const TypeNetGroupeUtilisateursAvant_3_0_1& ANet,
                                                         TypeGroupeUtilisateurs& AXi, TRef<IErreur>& AErreur, Integer) {
  ConvertirGroupeStocke(ANet, AXi,
                        EnumerationStockeeLue(ANet.Autorisations, GA_Consult, GA_Consult, u"Autorisations", AErreur), *this);
}

}  // namespace qv
