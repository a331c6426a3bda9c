#include "imports/product/VltImportExportServiceNote.h"

#include "imports/product/UtilitaireDor_Import.h"
#include "imports/product/VltImportExportChamps.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/tables/parameters/Type_Note.h"
#include "school/tables/teaching/TableDor_Service.h"

namespace qv {

namespace {

QV_RESOURCESTRING(SVueServiceNumero, u"Numero")
QV_RESOURCESTRING(SVueServiceMatiere, u"Matière")
QV_RESOURCESTRING(SVueServiceCodeMatiere, u"Code matière")
QV_RESOURCESTRING(SVueServiceSousMatiere, u"Sous-matière")
QV_RESOURCESTRING(SVueServiceClasses, u"Classes")
QV_RESOURCESTRING(SVueServiceGroupes, u"Groupes")
QV_RESOURCESTRING(SVueServiceProfesseurs, u"Professeurs")
QV_RESOURCESTRING(SVueServiceFacultatif, u"Facultatif")
QV_RESOURCESTRING(SVueServiceDevoirs, u"Nombre de devoirs")
QV_RESOURCESTRING(SVueServiceCoefficient, u"Coefficient")


// The coefficient of the cell as a mark; the special mark -2 for a value no mark can hold.
TypeNote CoefficientDeReel(double AValeur) {
  if (!(AValeur >= 0)) return cNoteNonRenseignee;
  try {
    return NoteDeReel(AValeur);
  } catch (const Exception&) {
    return cNoteNonRenseignee;
  }
}

}  // namespace

void TImportService::DeclarerChamps() {
  TImportVLT::DeclarerChamps();
  FLibMat = new TChampImportString(u"MAT", true, 30);
  FCodeMat = new TChampImportString(u"CODEMAT", false, 16);
  FSousMat = new TChampImportString(u"SOUSMAT", false, 20);
  FClasse = new TChampImportString(u"CLASSE", false, 30);
  FGroupe = new TChampImportString(u"GROUPE", false, 16);
  FProfs = new TChampImportListe(u"PROFS", true, 255);
  FFac = new TChampImportBoolean(u"FACULT", false);
  FCoeff = new TChampImportDouble(u"COEFF", false);
  FCoeff->FValDefaut = ReelDeNote(cNoteNonRenseignee);
  AjouterChamp(FLibMat);
  AjouterChamp(FCodeMat);
  AjouterChamp(FSousMat);
  AjouterChamp(new TChampImportComposite(u"CLAGRP", true, {FClasse, FGroupe}));
  AjouterChamp(FProfs);
  AjouterChamp(FFac);
  AjouterChamp(FCoeff);
}

TListeViewImportExportChamps TImportService::ConstruireListeViewChamps() {
  return {{u"NUMERO", &SVueServiceNumero, 10},       {u"MAT", &SVueServiceMatiere, 30},
          {u"CODEMAT", &SVueServiceCodeMatiere, 16}, {u"SOUSMAT", &SVueServiceSousMatiere, 20},
          {u"CLASSE", &SVueServiceClasses, 30},      {u"GROUPE", &SVueServiceGroupes, 16},
          {u"PROFS", &SVueServiceProfesseurs, 255},  {u"FACULT", &SVueServiceFacultatif, 6},
          {u"DEVOIR", &SVueServiceDevoirs, 8},       {u"COEFF", &SVueServiceCoefficient, 8}};
}

Boolean TImportService::ServiceExiste(TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe,
                                      Cardinal AProfesseur) {
  const TXiService* Services = TableCourante<TXiService>();
  return Services && Services->GetNumeroService(AGenre, AMatiere, AClasse, AGroupe, AProfesseur) != 0;
}

Cardinal TImportService::TrouverOuCreerService(Cardinal AMatiere, Cardinal AClasse, const TCardinalDynArray& ACoEnseignants,
                                               TypeGenreService AGenre, Cardinal APere, Cardinal AProfesseur, Cardinal AGroupe,
                                               Boolean& ACree) {
  ACree = false;
  TXiService* Services = TableCourante<TXiService>();
  if (!Services) return 0;
  if (const Cardinal N = Services->GetNumeroService(AGenre, AMatiere, AClasse, AGroupe, AProfesseur)) return N;
  TypeService Service;
  Services->InitialiserContenu(Service);
  Service.GenreService = AGenre;
  Service.NumeroMatiere = AMatiere;
  Service.NumeroClasse = AClasse;
  Service.NumeroGroupe = AGroupe;
  Service.NumeroProfesseur = AProfesseur;
  if (AGenre == GS_SousMatiere || (AClasse != 0 && AGroupe != 0))
    Service.IdentServicePere = APere != 0 ? Services->IdentDeNumero(APere) : 0;
  // The service gives co-teachers their sub-services only on a co-taught subject service.
  if (AGenre == GS_Matiere && !ACoEnseignants.empty()) Service.EstEnCoEnseignement = true;
  Cardinal Cree = 0;
  if (!AppelGarde(&GetServiceService, [&](IServiceService& S) { S.Creer(Service, ACoEnseignants, Cree); })) return 0;
  const Cardinal N = Services->GetNumeroService(AGenre, AMatiere, AClasse, AGroupe, AProfesseur);
  ACree = N != 0;
  return N;
}

Boolean TImportService::ModifierFacultatifService(Cardinal AService, Boolean AFacultatif) {
  TXiService* Services = TableCourante<TXiService>();
  if (!Services || !Services->ArticleExiste(AService)) return false;
  return AvecCurseurSauve(*Services, [&] {
    if (!Services->Courant().Acceder(AService)) return false;
    return AppelGarde(&GetServiceService, [&](IServiceService& S) { S.ModifierAttributFacultatif(AService, AFacultatif); });
  });
}

Cardinal TImportService::ServiceDeLaLigne(TCorrespondanceImport& ACorresp, Cardinal AMatiere, Cardinal AClasse,
                                          const TCardinalDynArray& ACoEnseignants, TypeGenreService AGenre, Cardinal APere,
                                          Cardinal AProfesseur, Cardinal AGroupe) {
  Boolean Cree = false;
  const Cardinal N = TrouverOuCreerService(AMatiere, AClasse, ACoEnseignants, AGenre, APere, AProfesseur, AGroupe, Cree);
  if (N == 0) return 0;
  if (Cree) AjouterCreationEntite(u"Service", true);
  if (ACorresp.ConcerneChamp(FFac)) ModifierFacultatifService(N, FFac->FVal);
  return N;
}

Boolean TImportService::ValiderTuple(Integer, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport&) {
  if (FEnSimulation) return true;
  Boolean Cree = false;
  const Cardinal Matiere =
      ChercherOuCreerMatiereImport(FLibMat->FVal, ChampDonneImport(ACorresp, FCodeMat) ? FCodeMat->FVal : String(), Cree);
  if (Cree) AjouterCreationEntite(u"Matiere", false);

  Cardinal Professeur = 0;
  TCardinalDynArray CoEnseignants;
  for (Integer I = 0; I < FProfs->NbValeurs(); ++I) {
    const Cardinal P = ChercherOuCreerProfesseurParNomCompletImport(FProfs->GetValeur(I), Cree);
    if (Cree) AjouterCreationEntite(u"Professeur", false);
    if (P == 0) continue;
    if (Professeur == 0)
      Professeur = P;
    else if (P != Professeur && !Contient(CoEnseignants, P))
      CoEnseignants.push_back(P);
  }

  Cardinal Classe = 0, Groupe = 0, SousMatiere = 0;
  if (ChampDonneImport(ACorresp, FClasse)) {
    Classe = ChercherOuCreerClasseImport(FClasse->FVal, Cree);
    if (Cree) AjouterCreationEntite(u"Classe", false);
  }
  if (ChampDonneImport(ACorresp, FGroupe)) {
    Groupe = ChercherOuCreerGroupeImport(FGroupe->FVal, Cree);
    if (Cree) AjouterCreationEntite(u"Groupe", false);
  }
  const Boolean AvecSousMatiere = Matiere != 0 && ChampDonneImport(ACorresp, FSousMat);
  if (AvecSousMatiere) {
    SousMatiere = ChercherOuCreerSousMatiereImport(Matiere, FSousMat->FVal, Cree);
    if (Cree) AjouterCreationEntite(u"SousMatiere", false);
  }

  Cardinal ServiceGroupe = 0;
  if (Matiere != 0 && Groupe != 0 && (SousMatiere == 0 || !ServiceExiste(GS_SousMatiere, SousMatiere, 0, Groupe, Professeur))) {
    ServiceGroupe = ServiceDeLaLigne(ACorresp, Matiere, 0, CoEnseignants, GS_Matiere, 0, Professeur, Groupe);
    if (ServiceGroupe != 0 && SousMatiere != 0)
      ServiceDeLaLigne(ACorresp, SousMatiere, 0, {}, GS_SousMatiere, ServiceGroupe, Professeur, Groupe);
  }
  if (Matiere != 0 && Classe != 0 &&
      (SousMatiere == 0 || !ServiceExiste(GS_SousMatiere, SousMatiere, Classe, Groupe, Professeur))) {
    const Cardinal Pere = Groupe != 0 ? ServiceGroupe : 0;
    const Cardinal ServiceClasse =
        ServiceDeLaLigne(ACorresp, Matiere, Classe, CoEnseignants, GS_Matiere, Pere, Professeur, Groupe);
    if (ServiceClasse != 0 && SousMatiere != 0)
      ServiceDeLaLigne(ACorresp, SousMatiere, Classe, {}, GS_SousMatiere, Groupe != 0 ? Pere : ServiceClasse, Professeur, Groupe);
  }

  if (ChampDonneImport(ACorresp, FCoeff) && !AvecSousMatiere && Matiere != 0 && Classe != 0) {
    const TypeNote Coefficient = CoefficientDeReel(FCoeff->FVal);
    if (Coefficient != cNoteNonRenseignee) ChercherOuCreerCoefficientGeneralImport(Matiere, Classe, Coefficient, Cree);
  }
  return true;
}

}  // namespace qv
