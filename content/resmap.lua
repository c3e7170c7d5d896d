-- Resources that a language replaces, as in: french = { ["ui/logo"] = "ui/logo_fr" }
ResourceMap = {}
