/*
 * Converts user groups between their stored layouts and the in-memory record. Both layouts read
 * through one template, which copies the fields and then lets the base's interventions replace or
 * convert the rights; the newer layout also resolves the DozeZod account. Only the newer layout is
 * written here.
 */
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
                           TNetXiBaseUtilisateurs& ATable, TRef<IErreur>& AErreur) {
  // The copy comes first because the interventions work on AXi.Droits in place.
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  AXi.Autorisations = AAutorisations;
  AXi.Synchronise = true;
  TNetBaseUtilisateurs* Base = ATable.GetNetBaseUtilisateurs();
  IInterventionsBaseUtilisateurs* Interventions = Base ? Base->GetInterventions() : nullptr;
  // Without a users base as owner, or without interventions, the rights stay as they were stored.
  if (!Interventions) return;
  // The kind is tested before the version, so an administration group from an older file gets the
  // default rights and skips the conversion.
  if (AXi.Autorisations == GA_Admin)
    Interventions->GetDroitsParDefaut(AXi.Droits);
  else if (VersionInferieure(Base->GetVersionOrigine(), Base->GetVersionProgramme()))
    Interventions->ConvertirDroitsGroupe(Base->GetVersionOrigine(), AXi.Droits);
}

}  // namespace

void TNetGroupeUtilisateurs::ConvertirNetEnXi(const TypeNetGroupeUtilisateurs& ANet, TypeGroupeUtilisateurs& AXi,
                                              TRef<IErreur>& AErreur, Integer) {
  // GA_Consult is given twice: as the highest ordinal accepted and as the value that replaces
  // anything above it.
  ConvertirGroupeStocke(ANet, AXi,
                        EnumerationStockeeLue(ANet.Autorisations, GA_Consult, GA_Consult, u"Autorisations", AErreur), *this,
                        AErreur);
  AXi.NumeroDozeZod = IdentVersNumero(TableDonnee(CNomDonneeDozeZod), ANet.IdentDozeZod, false, 0, false, AErreur, this);
}

void TNetGroupeUtilisateurs::ConvertirXiEnNet(const TypeGroupeUtilisateurs& AXi, TypeNetGroupeUtilisateurs& ANet,
                                              TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.Autorisations = static_cast<Cardinal>(AXi.Autorisations);
  ANet.IdentDozeZod = NumeroVersIdent(TableDonnee(CNomDonneeDozeZod), AXi.NumeroDozeZod, false, 0, false, AErreur, this);
}

// This layout has no account ident to resolve, so no DozeZod lookup follows.
void TNetGroupeUtilisateursAvant_3_0_1::ConvertirNetEnXi(const TypeNetGroupeUtilisateursAvant_3_0_1& ANet,
                                                         TypeGroupeUtilisateurs& AXi, TRef<IErreur>& AErreur, Integer) {
  ConvertirGroupeStocke(ANet, AXi,
                        EnumerationStockeeLue(ANet.Autorisations, GA_Consult, GA_Consult, u"Autorisations", AErreur), *this,
                        AErreur);
}

}  // namespace qv
