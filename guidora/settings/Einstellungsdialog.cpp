// The settings dialog library (its windows and modules follow).
